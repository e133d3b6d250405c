#include "preview/LevelManagerForPreview.h"

#include <cstddef>

#include <fmt/format.h>

#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelGenerator.h"

// A second show keeps the first parking: parking again would put the preview's own rows aside
// and lose the game's lines. The hide gave the fog back to the game, and a selection of the
// location already dressed rebuilds nothing, so the dressing's fog comes back here.
void LevelManagerForPreview::I_ShowLevelPreview(const Payload&) {
  if (!_shown) ParkGameLevel();
  _shown = true;
  FillWithPreviewRows();
  const auto& locations = DataManager::BaseData().Locations;
  if (_lastInstancedLocationId >= 0 && static_cast<std::size_t>(_lastInstancedLocationId) < locations.size()) {
    scene().renderSettings().fogColor = locations[static_cast<std::size_t>(_lastInstancedLocationId)].FogColor;
  }
}

void LevelManagerForPreview::ParkGameLevel() {
  _levelBackup.clear();
  _levelBackup.swap(Level());
  _maxIndexBackup = MaxIndexInLevel();
  _minIndexBackup = MinIndexInLevel();
  _elementsInLineBackup = ElementsInLine();
  _finishLineBackup = FinishLine();
}

void LevelManagerForPreview::FillWithPreviewRows() {
  LevelGenerator::GeneratePreviewLevel(Level(), DataManager::BaseData());
  MaxIndexInLevel() = Level().empty() ? 0 : Level().rbegin()->first;
  MinIndexInLevel() = Level().empty() ? 0 : Level().begin()->first;
  ElementsInLine() = Level().empty() ? 0 : static_cast<int>(Level().begin()->second.size());
  FinishLine() = static_cast<int>(Level().size()) - 1;
}

// Nothing was parked when the preview is not shown: restoring then would empty the game's store.
void LevelManagerForPreview::I_HideLevelPreview(const Payload&) {
  if (!_shown) return;
  scene().renderSettings().fogColor = DataManager::PlayerData().CurrentLocation.FogColor;
  RestoreGameLevel();
}

void LevelManagerForPreview::RestoreGameLevel() {
  Level().swap(_levelBackup);
  _levelBackup.clear();
  MaxIndexInLevel() = _maxIndexBackup;
  MinIndexInLevel() = _minIndexBackup;
  ElementsInLine() = _elementsInLineBackup;
  FinishLine() = _finishLineBackup;
  _shown = false;
}

// While hidden the store holds the game's lines, which must not be shown here, and the fog is the
// game's: a selection then waits for the next show.
void LevelManagerForPreview::I_SelectLevelPreview(const Payload& data) {
  const auto* message = data.Record<SelectLevelPreview_Message>();
  if (!message || message->LocationId == _lastInstancedLocationId || !_shown) return;
  const auto& locations = DataManager::BaseData().Locations;
  if (message->LocationId < 0 || static_cast<std::size_t>(message->LocationId) >= locations.size()) {
    LogSystem::Log(fmt::format("LevelManagerForPreview: no location at position {}", message->LocationId),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  Redress(message->LocationId);
  _lastInstancedLocationId = message->LocationId;
}

void LevelManagerForPreview::Redress(int locationIndex) {
  DestroyAllInstacedObjects();
  DestroyEnvironment();
  PrefabAndPoolInitialization(DataManager::BaseData().Locations[static_cast<std::size_t>(locationIndex)]);
  InstantiateEnvironment();
  PlaceFinish();
  StartRoutine(InstantiateLevel(nullptr));
}

// In this manager's own space, two lines before the last one, half a line ahead.
void LevelManagerForPreview::PlaceFinish() {
  ReplaceFinishObject();
  if (!_finishLevel) return;
  const int lines = static_cast<int>(Level().size());
  const int halfLine = DataManager::BaseData().DistanceBetweenTable / 2;
  _finishLevel->transform().localPosition = LevelGenerator::ConvertIndexToVector3(lines - 2, ElementsInLine() / 2, 0) +
                                            engine::Vector3{0, 0, static_cast<float>(halfLine)};
}

// Going away while shown must not take the game's lines with it.
void LevelManagerForPreview::OnDestroy() {
  if (_shown) RestoreGameLevel();
  LevelManager::OnDestroy();
}

/*
 * Runs a level as a window of lines that slides ahead of the player. Loading or restarting rolls a
 * finish line, fills the shared store, resets the window indices and shows the lines. When the
 * player occupies a cell further on, the window moves line by line, reusing the oldest line's
 * views for the new one and carrying water, scenery and fog along. A win advances the location's
 * counter at once, while a lost bonus level is only remembered until a restart counts it or a
 * continue drops it. Choosing a new location tears everything down and ends in a try-again event.
 */
#include "level/LevelManagerForGame.h"

#include <algorithm>
#include <utility>

#include "core/GEMP.h"
#include "core/Payload.h"
#include "core/SaturatingAdd.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelGenerator.h"
#include "level/WaterManager.h"

namespace {


// Depth first, as GetComponentsInChildren would list them, without a list on the heap.
void ClearWaterMasks(engine::GameObject& tile) {
  for (const auto& component : tile.components()) {
    if (auto* water = dynamic_cast<WaterManager*>(component.get())) water->ClearTexture();
  }
  for (std::size_t i = 0; i < tile.childCount(); ++i) ClearWaterMasks(*tile.child(i));
}

}  // namespace

// A second load rebuilds the store but does not show it again.
void LevelManagerForGame::LoadGame(const Payload&) {
  BuildLevel();
  if (_levelInstanced) return;
  _levelInstanced = true;
  StartRoutine(InstantiateLevel(nullptr));
}

// The steps depend on each other: the generator needs the finish line, the line width is read from
// the filled store, and the finish object is placed from both.
void LevelManagerForGame::BuildLevel() {
  const LevelData& levelData = DataManager::CurrentLevelData();
  FinishLine() = engine::Random::Range(levelData.MinimumLevelLength, levelData.MaximumLevelLength);
  LevelGenerator::GenerateLevel(Level(), FinishLine(), DataManager::BaseData(), levelData);
  ElementsInLine() = Level().empty() ? 0 : static_cast<int>(Level().begin()->second.size());
  ReplaceFinishObject();
  SetWindowsToStart();
}

void LevelManagerForGame::SetWindowsToStart() {
  MinIndexInLevel() = 0;
  // The store's upper index is inclusive while the shown one is the next free key. With 20 stored
  // and 10 shown lines, they start at 19 and 10, and from then on all four indices advance
  // together.
  MaxIndexInLevel() = DataManager::BaseData().ElementsInDictionary - 1;
  _minIndexInInstancedObjects() = 0;
  _maxIndexInInstancedObjects() = DataManager::BaseData().ObjectsLineOnScene;
}

// A lost standard level is played again with the same counter; a lost bonus level counts.
void LevelManagerForGame::TryAgainGame(const Payload&) {
  CountLostBonusLevel();
  // Stopped collapse routines never reach the line that erases their timer entry, so the entries
  // are cleared by hand. Left behind, they would make SetDestroyTableTimer refuse those cells.
  StopAllRoutines();
  ForgetCollapseTimers();
  ResetLevelToStart();
}

// The location is the one the level was lost in: a restart may come with a new location
// already chosen, and a level never played is not lost.
void LevelManagerForGame::CountLostBonusLevel() {
  // The exchange empties the memory as it reads it, so a second restart cannot count the same loss
  // again.
  if (const std::optional<int> location = std::exchange(_lostBonusLevelLocation, std::nullopt)) {
    AdvanceLevelSetCounter(*location);
  }
}

void LevelManagerForGame::ResetLevelToStart() {
  // Must come before InstantiateLevel, which clears the slots without pooling what is in them.
  MoveAllInstancedGameObjectsToPool(nullptr);
  MoveWaterAndBackgroundToStartPosition();
  BuildLevel();
  StartRoutine(InstantiateLevel(nullptr));
}

void LevelManagerForGame::MoveWaterAndBackgroundToStartPosition() {
  // Tiles are placed by their present queue order, whichever tile that is, so the front of the
  // queue is again the rearmost.
  for (std::size_t k = 0; k < _waterObjects.size(); ++k) {
    engine::GameObject* water = _waterObjects[k];
    water->transform().localPosition =
        _waterObjectStartPosition + engine::Vector3{0, 0, _waterObjectSize * static_cast<float>(k)};
    ClearWaterMasks(*water);
  }
  const float offset = static_cast<float>(DataManager::BaseData().BackgroundObjectsOffset);
  for (std::size_t i = 0; i < _backgroundObjectsQueue.size(); ++i) {
    // Leaps move scenery in whole pairs, so even places are still left and odd ones right. Index
    // 3, for example, is the right side of the second pair, at z = 216.
    const float x = i % 2 == 0 ? kScenerySideLeft - offset : kScenerySideRight + offset;
    _backgroundObjectsQueue[i]->transform().localPosition = {x, 0, _waterObjectSize * static_cast<float>(i / 2)};
  }
  if (_fogBackgroundObject) _fogBackgroundObject->transform().localPosition = _waterObjectStartPosition;
}

void LevelManagerForGame::PlayerWinGame(const Payload&) {
  _levelComplete = true;
  _lostBonusLevelLocation.reset();
  AdvanceLevelSetCounter(DataManager::PlayerData().CurrentLocationIndex);
}

// An index outside the progress list changes and saves nothing. The counter stops at the largest
// int instead of overflowing.
void LevelManagerForGame::AdvanceLevelSetCounter(int index) {
  PlayerPrefsDataObject& player = DataManager::PlayerData();
  if (index < 0 || static_cast<std::size_t>(index) >= player.LocationProgress.size()) return;
  int& counter = player.LocationProgress[static_cast<std::size_t>(index)].LevelSetCounter;
  counter = SaturatingAdd(counter, 1);
  DataManager::SavePlayerData();
}

// The loss is not counted yet, since ContinueGame may still take it back. Losing any other type of
// level leaves the memory as it is.
void LevelManagerForGame::PlayerLoseGame(const Payload&) {
  _levelComplete = false;
  if (DataManager::CurrentLevelData().LevelType == LevelType::Bonus) {
    _lostBonusLevelLocation = DataManager::PlayerData().CurrentLocationIndex;
  }
}

// Played on after the loss, so not lost (yet).
void LevelManagerForGame::ContinueGame(const Payload&) { _lostBonusLevelLocation.reset(); }

// The player's line stays PlayerStartPosition lines above the oldest stored line; other dice
// never move the window.
void LevelManagerForGame::OccupyCell(const Payload& data) {
  LevelManager::OccupyCell(data);
  const auto* message = data.Record<OccupyCell_Message>();
  if (!message || !ContainsIndexInLevel(message->CellId)) return;
  if (message->CaharacterId != DataManager::BaseData().DefaultPlayerId) return;
  const int slides = message->CellId.x - MinIndexInLevel() - DataManager::BaseData().PlayerStartPosition;
  for (int i = 0; i < slides; ++i) MoveLineForward();
}

void LevelManagerForGame::MoveLineForward() {
  const BaseDataObject& config = DataManager::BaseData();
  // With the finish at 50 and 5 lines after it, an upper index of 54 still recycles and 55 does
  // not. The indices advance either way, so the distance to the player stays right. Recycling
  // reads the old indices and must run before they change.
  if (MaxIndexInLevel() < SaturatingAdd(FinishLine(), config.NumberOfLinesAfterFinish)) RecycleOldestLine();
  ++MinIndexInLevel();
  ++MaxIndexInLevel();
  ++_minIndexInInstancedObjects();
  ++_maxIndexInInstancedObjects();
  // The first test also guards the modulo against a zero divisor. With 20 lines in the dictionary,
  // the leap comes when the shown index reaches 20, 40 and so on.
  if (config.ElementsInDictionary > 0 && _maxIndexInInstancedObjects() % config.ElementsInDictionary == 0) {
    LeapWaterAndScenery();
  }
  if (_fogBackgroundObject) {
    _fogBackgroundObject->transform().localPosition += engine::Vector3{0, 0, static_cast<float>(config.DistanceBetweenTable)};
  }
}

void LevelManagerForGame::RecycleOldestLine() {
  const std::size_t width = static_cast<std::size_t>(ElementsInLine());
  std::vector<LevelCellView*>& behind = _instancedObjects[_minIndexInInstancedObjects()];
  // Views go back first, so the new line can reuse them at once instead of instantiating more.
  for (LevelCellView* view : behind) {
    if (view) ReturnToPool(view);
  }
  behind.assign(width, nullptr);
  LevelGenerator::GenerateLine(Level(), MinIndexInLevel(), MaxIndexInLevel(), DataManager::BaseData(), DataManager::CurrentLevelData());
  LevelGenerator::UpdateKey(_instancedObjects, _minIndexInInstancedObjects(), _maxIndexInInstancedObjects());
  // Looked up afresh under the new key, because the earlier reference belongs to the old one. The
  // loop below writes by index and relies on the slots having been sized to the line width.
  std::vector<LevelCellView*>& ahead = _instancedObjects[_maxIndexInInstancedObjects()];
  const auto line = Level().find(_maxIndexInInstancedObjects());
  // With no stored line for this key, the slots simply stay empty.
  if (line == Level().end()) return;
  for (std::size_t j = 0; j < std::min(width, line->second.size()); ++j) {
    if (line->second[j]->TableTypeForPool != TableType::Empty) ahead[j] = PlaceView(*line->second[j]);
  }
}

// The rear tile jumps two tile lengths ahead with a clean surface; one scenery pair three steps.
// The queues turn in place: taking from the front and adding at the back would walk a deque
// through the heap.
void LevelManagerForGame::LeapWaterAndScenery() {
  if (!_waterObjects.empty()) {
    engine::GameObject* water = _waterObjects.front();
    // Tiles at 0 and 216 become 216 and 432, so the water stays gapless.
    water->transform().localPosition += engine::Vector3{0, 0, kWaterLeap};
    ClearWaterMasks(*water);
    std::rotate(_waterObjects.begin(), _waterObjects.begin() + 1, _waterObjects.end());
  }
  // Two turns move one left and one right piece, which keeps the pairs aligned: the pair at 0 goes
  // to 648, right behind the one at 432.
  for (int side = 0; side < 2 && !_backgroundObjectsQueue.empty(); ++side) {
    engine::GameObject* scenery = _backgroundObjectsQueue.front();
    scenery->transform().localPosition += engine::Vector3{0, 0, kSceneryLeap};
    std::rotate(_backgroundObjectsQueue.begin(), _backgroundObjectsQueue.begin() + 1, _backgroundObjectsQueue.end());
  }
}

void LevelManagerForGame::SelectNewLocation(const Payload& data) {
  const auto* message = data.Record<IEventSelectNewLocation_Message>();
  if (!message || !message->UpdateNow) return;
  // Shown views go before the pools are rebuilt, so none made from the old templates can enter the
  // new queues. The old environment is likewise removed before its templates are replaced.
  DestroyAllInstacedObjects();
  DestroyEnvironment();
  PrefabAndPoolInitialization(DataManager::PlayerData().CurrentLocation);
  InstantiateEnvironment();
  // No level is built here; that is left to the handlers of this event, which therefore comes
  // after the new templates are in place.
  GEMP::Emit(EventType::Game::TryAgain);
}

/*
 * Explains what lies ahead when the tutorial reaches a check point. NewCheckPointReached looks up
 * the check point by stage and index, then its kind selects the table, buff or enemy branch. Each
 * branch fills the panel through SetTutorialInfo, which pauses the game, and then turns on its own
 * picture. ConfirmTutorial hides the panel and lets the game play on.
 */
#include "ui/TutorialPanel.h"

#include <fmt/format.h>

#include <cstddef>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/UIExtensions.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/TutorialPanelWidgets.h"
#include "ui/UserInterfaceManager.h"

namespace {

using Power = UserInterfaceManager::BackgroundPower;

// Gives the address of the element, or null when the index is negative or past the end, so callers
// test one pointer instead of checking ranges. The pointer refers into the list and is valid only
// as long as the element is.
template <class List>
auto* At(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// The interface hears a check point before the tutorial manager moves past it, so the manager's
// check point is still the one just reached.
int TutorialPanel::CurrentStage() { return TutorialManager::CurrentStage(); }

int TutorialPanel::CurrentCheckPoint() { return TutorialManager::CurrentCheckPoint(); }

void TutorialPanel::WireButtons() {
  UIExtensions::OnClick(widgets_.TutoralOkButton, [this] { ConfirmTutorial(); });
}

void TutorialPanel::ShowTapTutorialForStage() {
  if (CurrentStage() == 0) UIExtensions::Show(widgets_.TapTutorial, true);
}

void TutorialPanel::NewCheckPointReached() {
  // Hidden again at every check point, since the button may still be showing from the previous
  // one; the routine started at the end brings it back.
  UIExtensions::Show(widgets_.TutoralOkButton, false);
  UIExtensions::Show(widgets_.TapTutorial, false);
  const auto* stage = At(DataManager::BaseData().TutorialStageData, CurrentStage());
  const TutorialCheckPoint* checkPoint = stage ? At(stage->CheckPoint, CurrentCheckPoint()) : nullptr;
  if (!checkPoint) {
    LogSystem::Log(fmt::format("Tutorial: no check point {0} in stage {1}", CurrentCheckPoint(), CurrentStage()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  } else {
    const int kind = static_cast<int>(checkPoint->TableType);
    const std::string label = checkPoint->GoodButtonTextValue();
    // The choice relies on the order of TableType: Slider and kinds above Buf4 are tables, and
    // what remains from Buf1 up to Buf4 are buffs. Slider is tested by name first. Of the other
    // kinds, only InfoWindow opens the panel.
    if (kind == static_cast<int>(TableType::Slider) || kind > static_cast<int>(TableType::Buf4)) {
      ShowTable(kind, label);
    } else if (kind >= static_cast<int>(TableType::Buf1)) {
      ShowBuff(kind, label);
    } else if (checkPoint->TableType == TableType::InfoWindow) {
      ShowEnemy(checkPoint->EnemyType, checkPoint->Name, checkPoint->Description, label);
    }
  }
  ui_.StartRoutine(ShowOkButtonAfterDelay());
}

// Sliders, collapsing tables and traps have pictures; for the other kinds the panel shows none
// rather than a picture of the wrong table.
void TutorialPanel::ShowTable(int kind, const std::string& label) {
  const auto& zones = DataManager::CurrentLevelData().UnsafeZoneDictionary;
  // The texts come from the current level's own zones, so a kind the level lacks leaves the panel
  // unopened and the game unpaused.
  const auto zone = zones.find(static_cast<TableType>(kind));
  if (zone == zones.end()) {
    LogSystem::Log(fmt::format("Tutorial: the level has no table of kind {0} to explain", kind),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
    return;
  }
  SetTutorialInfo(zone->second.Name, zone->second.Description, 0, label);
  // Pictures are stored from Destroyable onwards, so that kind takes index 0 and the next one
  // index 1. Slider has a separate field because it lies outside that run.
  const auto* picture = kind == static_cast<int>(TableType::Slider)
                            ? &widgets_.SliderTableImage
                            : At(widgets_.TableImages, kind - static_cast<int>(TableType::Destroyable));
  // Two different gaps: no slot for this kind, or a slot whose picture is unset.
  if (!picture || !*picture) return;
  widgets_.TableTutorialImage->SetSprite(*picture);
  UIExtensions::Show(widgets_.TableTutorialImage, true);
}

void TutorialPanel::ShowBuff(int kind, const std::string& label) {
  // Buf1 maps to the first entry, and the same index picks both the buff's data and its picture.
  const int index = kind - static_cast<int>(TableType::Buf1);
  const Buff* buff = At(DataManager::CurrentLevelData().BuffList, index);
  if (!buff) {
    LogSystem::Log(fmt::format("Tutorial: the level has no buff {0} to explain", index),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
    return;
  }
  SetTutorialInfo(buff->Name, buff->Description, buff->Duration, label);
  // The list holds pointers, so At returns a pointer to a pointer; null here means no slot.
  if (auto* const* picture = At(widgets_.TutoralBuffObjects, index)) UIExtensions::Show(*picture, true);
}

void TutorialPanel::ShowEnemy(int enemyType, const std::string& name, const std::string& description,
                              const std::string& label) {
  SetTutorialInfo(name, description, 0, label);
  if (auto* const* picture = At(widgets_.TutorialEnemyObjects, enemyType)) UIExtensions::Show(*picture, true);
}

void TutorialPanel::SetTutorialInfo(const std::string& name, const std::string& description, int time,
                                    const std::string& label) {
  GEMP::Emit(EventType::Game::Pause);
  UIExtensions::Show(widgets_.TutorialParentObject, true);
  // Clears every picture left by an earlier check point. Callers must therefore show theirs after
  // this call, or it would be hidden again.
  for (engine::GameObject* picture : widgets_.TutoralBuffObjects) UIExtensions::Show(picture, false);
  for (engine::GameObject* picture : widgets_.TutorialEnemyObjects) UIExtensions::Show(picture, false);
  UIExtensions::Show(widgets_.TableTutorialImage, false);
  UIExtensions::SetText(widgets_.TutorialName, name);
  UIExtensions::SetText(widgets_.TutoralDesc, description);
  UIExtensions::SetText(widgets_.TutorialOkText, label);
  // A time of 0, as tables and enemies pass, hides the time display; a buff passes its duration.
  UIExtensions::Show(widgets_.TutoralTimeParent, time > 0);
  UIExtensions::SetText(widgets_.TutoralTimeText, fmt::format("{0}", time));
  ui_.SetBackgroundPower(Power::Medium);
}

void TutorialPanel::ConfirmTutorial() {
  GEMP::Emit(EventType::Game::Play);
  UIExtensions::Show(widgets_.TutorialParentObject, false);
  ui_.SetBackgroundPower(Power::Disabled);
}

engine::Routine TutorialPanel::ShowOkButtonAfterDelay() {
  co_await engine::WaitForSeconds{kOkButtonDelay};
  UIExtensions::Show(widgets_.TutoralOkButton, true);
}

#include "ui/NewLocationPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/UIExtensions.h"
#include "core/messages/NewAchievementMessage.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/NewAchivementParticleSelector.h"
#include "ui/UserInterfaceManager.h"
#include "ui/WinViewAnimationFinisher.h"

namespace {

using Power = UserInterfaceManager::BackgroundPower;

bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

std::string_view AchievementTypeName(AchievementType type) {
  constexpr std::string_view names[] = {"CurrentKill", "TotalKill", "CurrentJump", "TotalJump", "DayRunsInRow", "OpenZone"};
  return IsDefined(type) ? names[static_cast<int>(type)] : std::string_view("Unknown");
}

}  // namespace

void NewLocationPopup::WireButtons() {
  if (ui_.NewAchievementCloseButton) UIExtensions::AddOnClick(*ui_.NewAchievementCloseButton, [this] { CloseAchievementMenu(); });
  if (ui_.SelectNewLocationbutton) UIExtensions::AddOnClick(*ui_.SelectNewLocationbutton, [this] { SelectUnlockedLocation(); });
}

// Locations are configured with Id equal to their place in the list.
void NewLocationPopup::LocationUnlocked(int locationId) {
  const auto& locations = DataManager::BaseData().Locations;
  if (locationId < 0 || static_cast<std::size_t>(locationId) >= locations.size()) {
    LogSystem::Log(fmt::format("Unlocked location {0} is not configured", locationId),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  ui_._unlockedLocationId = locationId;
  const Location& location = locations[static_cast<std::size_t>(locationId)];
  LogSystem::Log("New location unlocked " + location.Name, LogSystem::NotificationType::Log);
  UIExtensions::Show(ui_.WinParent, false);
  ui_._unlockedAchievementAction.push_back([this, location] { ShowPopup(location); });
}

void NewLocationPopup::ShowPopup(const Location& location) {
  if (ui_.NewAchievementNameText) ui_.NewAchievementNameText->text = location.Name;
  ui_._currentShowNewLocation = location.Id;
  GEMP::Emit(EventType::Camera::ShowLevelPreview);
  GEMP::Emit(EventType::Level::ShowLevelPreview);
  GEMP::Emit(EventType::Level::SelectLevelPreview, SelectLevelPreview_Message(location.Id));
  ui_.SetBackgroundPower(Power::Disabled);
  UIExtensions::Show(ui_.WinParent, false);
  UIExtensions::Show(ui_.NewAchievementParent, true);
  if (ui_.NewAchivementParticleSelector) ui_.NewAchivementParticleSelector->EnableParticles(location.Id);
}

bool NewLocationPopup::HasQueuedPopups() const { return !ui_._unlockedAchievementAction.empty(); }

bool NewLocationPopup::CheckAndShowNewAchievementWindow(std::function<void()> closeCallback) {
  if (Shown(ui_.NewAchievementParent) || !HasQueuedPopups()) return false;
  UIExtensions::Show(ui_.WinDiceObject, false);
  UIExtensions::Show(ui_.WinDiceTextObject, false);
  ui_._achivementCloseCallback = std::move(closeCallback);
  RunNextQueuedPopup();
  return true;
}

void NewLocationPopup::RunNextQueuedPopup() {
  const std::function<void()> action = std::move(ui_._unlockedAchievementAction.front());
  ui_._unlockedAchievementAction.pop_front();
  action();
}

void NewLocationPopup::CloseAchievementMenu() {
  GEMP::Emit(EventType::Level::HideLevelPreview);
  ui_.SetBackgroundPower(Power::Medium);
  UIExtensions::Show(ui_.NewAchievementParent, false);
  UIExtensions::Show(ui_.WinParent, true);
  if (ui_.WinViewAnimationFinisher) ui_.WinViewAnimationFinisher->ForceStop();
  if (HasQueuedPopups()) {
    RunNextQueuedPopup();
  } else if (ui_._achivementCloseCallback) {
    // Kept: the win screen's dice stay hidden behind the finished win sequence.
    const std::function<void()> callback = ui_._achivementCloseCallback;
    callback();
  } else {
    UIExtensions::Show(ui_.WinDiceObject, true);
    UIExtensions::Show(ui_.WinDiceTextObject, true);
  }
}

void NewLocationPopup::SelectUnlockedLocation() {
  const int location = ui_._currentShowNewLocation;
  ui_._restartLocation = location;
  auto& opened = DataManager::PlayerData().OpenedLocations;
  if (std::find(opened.begin(), opened.end(), location) == opened.end()) {
    opened.push_back(location);
    DataManager::SavePlayerData();
  }
  CloseAchievementMenu();
}

void NewLocationPopup::LogNewAchievement(const NewAchievementMessage& message) {
  LogSystem::Log(fmt::format("New Achievement {0} : {1}", AchievementTypeName(message.Type), message.Level),
                 LogSystem::NotificationType::Log);
}

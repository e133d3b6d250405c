/*
 * Queues a popup for each unlocked location and shows them one after another over the win screen.
 * LocationUnlocked only adds to the queue; CheckAndShowNewAchievementWindow starts it, and each
 * close runs the next entry until none is left, then calls the stored callback or brings the dice
 * back. ShowPopup remembers the location on display so that SelectUnlockedLocation knows what was
 * chosen. The win screen's widgets, the background and the level preview are shared with other
 * screens, so showing and closing both set them.
 */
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
#include "ui/NewLocationPopupWidgets.h"
#include "ui/UserInterfaceManager.h"
#include "ui/WinViewAnimationFinisher.h"

namespace {

using Power = UserInterfaceManager::BackgroundPower;

// The names are indexed by the enum's value, so their order has to follow the enum. The IsDefined
// check keeps an unknown value from reading past the array.
std::string_view AchievementTypeName(AchievementType type) {
  constexpr std::string_view names[] = {"CurrentKill", "TotalKill", "CurrentJump", "TotalJump", "DayRunsInRow", "OpenZone"};
  return IsDefined(type) ? names[static_cast<int>(type)] : std::string_view("Unknown");
}

}  // namespace

void NewLocationPopup::WireButtons() {
  UIExtensions::OnClick(widgets_.NewAchievementCloseButton, [this] { CloseAchievementMenu(); });
  UIExtensions::OnClick(widgets_.SelectNewLocationbutton, [this] { SelectUnlockedLocation(); });
}

// Locations are configured with Id equal to their place in the list.
void NewLocationPopup::LocationUnlocked(int locationId) {
  const auto& locations = DataManager::BaseData().Locations;
  if (locationId < 0 || static_cast<std::size_t>(locationId) >= locations.size()) {
    LogSystem::Log(fmt::format("Unlocked location {0} is not configured", locationId),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  // The location menu reads this id when it next opens and starts there, then clears it. With
  // several unlocks in a row, the last one stays.
  ui_.SetUnlockedLocationId(locationId);
  const Location& location = locations[static_cast<std::size_t>(locationId)];
  LogSystem::Log("New location unlocked " + location.Name, LogSystem::NotificationType::Log);
  UIExtensions::Show(ui_.Win.WinParent, false);
  // The lambda captures a copy of the location, not the reference, so the queued popup does not
  // depend on the configured list staying in place.
  _unlockedAchievementAction.push_back([this, location] { ShowPopup(location); });
}

void NewLocationPopup::ShowPopup(const Location& location) {
  UIExtensions::SetText(widgets_.NewAchievementNameText, location.Name);
  _currentShowNewLocation = location.Id;
  // The preview is shown before the location is selected for it, the same order the location menu
  // uses.
  GEMP::Emit(EventType::Camera::ShowLevelPreview);
  GEMP::Emit(EventType::Level::ShowLevelPreview);
  GEMP::Emit(EventType::Level::SelectLevelPreview, SelectLevelPreview_Message(location.Id));
  ui_.SetBackgroundPower(Power::Disabled);
  UIExtensions::Show(ui_.Win.WinParent, false);
  UIExtensions::Show(widgets_.NewAchievementParent, true);
  widgets_.NewAchivementParticleSelector->EnableParticles(location.Id);
}

bool NewLocationPopup::HasQueuedPopups() const { return !_unlockedAchievementAction.empty(); }

bool NewLocationPopup::CheckAndShowNewAchievementWindow(std::function<void()> closeCallback) {
  // False means a popup is already up or none is queued. The callback is then not stored and will
  // not be called, so the caller has to carry on by itself.
  if (widgets_.NewAchievementParent->activeSelf() || !HasQueuedPopups()) return false;
  UIExtensions::Show(ui_.Win.WinDiceObject, false);
  UIExtensions::Show(ui_.Win.WinDiceTextObject, false);
  // Stored before the first popup runs, because closing that popup is what reads it.
  _achivementCloseCallback = std::move(closeCallback);
  RunNextQueuedPopup();
  return true;
}

// Needs a non-empty queue; both callers check. The entry is moved out and removed before it runs,
// so HasQueuedPopups already counts just the popups still to come.
void NewLocationPopup::RunNextQueuedPopup() {
  const std::function<void()> action = std::move(_unlockedAchievementAction.front());
  _unlockedAchievementAction.pop_front();
  action();
}

void NewLocationPopup::CloseAchievementMenu() {
  GEMP::Emit(EventType::Level::HideLevelPreview);
  ui_.SetBackgroundPower(Power::Medium);
  UIExtensions::Show(widgets_.NewAchievementParent, false);
  // The win screen is restored before the queue is looked at; if another popup follows, ShowPopup
  // hides it again and resets the background.
  UIExtensions::Show(ui_.Win.WinParent, true);
  ui_.Win.WinViewAnimationFinisher->ForceStop();
  if (HasQueuedPopups()) {
    RunNextQueuedPopup();
  } else if (_achivementCloseCallback) {
    // Kept: the win screen's dice stay hidden behind the finished win sequence.
    const std::function<void()> callback = _achivementCloseCallback;
    callback();
  } else {
    UIExtensions::Show(ui_.Win.WinDiceObject, true);
    UIExtensions::Show(ui_.Win.WinDiceTextObject, true);
  }
}

void NewLocationPopup::SelectUnlockedLocation() {
  // Read before closing, since CloseAchievementMenu may show the next popup and overwrite the
  // member. For the same reason the choice is recorded and saved first.
  const int location = _currentShowNewLocation;
  ui_.SetRestartLocation(location);
  auto& opened = DataManager::PlayerData().OpenedLocations;
  // A location already recorded is not added twice, which matters because the main menu compares
  // the size of this list with the number of unlocked locations.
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

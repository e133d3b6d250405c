/*
 * Drives the location menu: it turns a browsed position into a location and paints the widgets for
 * it. The position lives in the interface manager, not here, so opening and stepping both write it
 * there and then call FillLocationMenu, which reads it back through BrowsedLocation. Positions
 * count through the unlocked list first and the locked list after it, while saved progress, names
 * and images are looked up by location Id. Events keep the level preview in step with the menu,
 * and the main menu is closed while this one is open. LoadLocationImages has to run before a fill
 * can show a picture.
 */
#include "ui/LocationMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/SaturatingAdd.h"
#include "core/UIExtensions.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "data/DataManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/AchievementManager.h"
#include "ui/MainMenuView.h"
#include "ui/SwipeElement.h"
#include "ui/LocationMenuWidgets.h"
#include "ui/UserInterfaceManager.h"

namespace {

using Power = UserInterfaceManager::BackgroundPower;

// A location the save has no entry for counts as progress 0, which the menu shows as level 1
// because callers add one.
int ProgressAt(int index) {
  const auto& progress = DataManager::PlayerData().LocationProgress;
  if (index < 0 || static_cast<std::size_t>(index) >= progress.size()) return 0;
  return progress[static_cast<std::size_t>(index)].Progress;
}

// An id outside the configured list gives an empty name, so the description is still formatted,
// just without a name in it.
std::string LocationNameById(int id) {
  const auto& locations = DataManager::BaseData().Locations;
  if (id < 0 || static_cast<std::size_t>(id) >= locations.size()) return {};
  return locations[static_cast<std::size_t>(id)].Name;
}

// The description is configured text; a broken placeholder must not take the menu down.
std::string UnlockDescription(const Location& location, const std::string& requiredName, int requiredLevel) {
  // The text comes from configuration, so fmt can check it only at run time, where a bad one
  // throws. {0} is the required location's name and {1} the level: "Reach level {1} in {0}" with
  // Forest and 10 becomes "Reach level 10 in Forest".
  try {
    return fmt::format(fmt::runtime(location.Description), requiredName, requiredLevel);
  } catch (const fmt::format_error& error) {
    LogSystem::Log(fmt::format("Location {0}: description \"{1}\" is no format: {2}", location.Name,
                               location.Description, error.what()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
    return location.Description;
  }
}

bool Opened(int position) {
  const auto& opened = DataManager::PlayerData().OpenedLocations;
  return std::find(opened.begin(), opened.end(), position) != opened.end();
}

}  // namespace

// The button callbacks capture this, so the menu has to outlive the widgets' subscriptions. A
// swipe carries the same direction flag as the arrow buttons: true steps forward.
void LocationMenu::WireButtons() {
  UIExtensions::OnClick(widgets_.OpenLocationMenuButton, [this] { OpenLocationMenu(); });
  UIExtensions::OnClick(widgets_.OKLocationButton, [this] { CloseLocationMenu(); });
  UIExtensions::OnClick(widgets_.NextLocationButton, [this] { NextOrPreviousLocationInMenu(true); });
  UIExtensions::OnClick(widgets_.PrevLocationButton, [this] { NextOrPreviousLocationInMenu(false); });
  widgets_.SwipeLocationElement->Swiped.Subscribe([this](bool next) { NextOrPreviousLocationInMenu(next); });
  UIExtensions::OnClick(widgets_.SelectLocationButton, [this] { SelectNewLocation(); });
}

// Sprites are stored in list order but read back by location Id, so this relies on each Id being
// the location's place in the list. One entry is pushed per location whatever the lookup returns,
// which keeps later indices aligned, and clearing first lets the images be loaded again without
// doubling them.
void LocationMenu::LoadLocationImages() {
  const engine::Resources& resources = ui_.scene().resources();
  _locationsImage.clear();
  for (const Location& location : AchievementManager::Locations()) {
    _locationsImage.push_back(resources.FindSprite("Location/" + location.PrefabNamePrefix + "location_image"));
  }
}

void LocationMenu::OpenLocationMenu() {
  GEMP::Emit(EventType::Analytics::LocationClick);
  GEMP::Emit(EventType::Camera::ShowLevelPreview);
  GEMP::Emit(EventType::Level::ShowLevelPreview);
  ui_.Global.MainMenuView->Close();
  // A negative id means no unlock is waiting, and the menu opens at the location being played.
  // That one is stored as an Id, so its place in the unlocked list has to be searched for.
  if (ui_.unlockedLocationId() < 0) {
    const auto& unlocked = AchievementManager::UnlockedLocations();
    const int current = DataManager::PlayerData().CurrentLocationIndex;
    const auto found = std::find_if(unlocked.begin(), unlocked.end(), [current](const Location& l) { return l.Id == current; });
    // A current location missing from the unlocked list (a save from another configuration) opens
    // the menu at its start.
    ui_.SetCurrentSelectedElementInMenu(found == unlocked.end() ? 0 : static_cast<int>(found - unlocked.begin()));
  } else {
    ui_.SetCurrentSelectedElementInMenu(ui_.unlockedLocationId());
    // The waiting unlock is used up here; otherwise each later opening would jump to it again
    // instead of to the current location.
    ui_.SetUnlockedLocationId(-1);
  }
  // The widgets are filled before the menu object is shown, so the previous location's texts do
  // not appear first.
  FillLocationMenu();
  ui_.SetBackgroundPower(Power::Disabled);
  UIExtensions::Show(widgets_.LocationMenuObject, true);
}

// Maps the position onto the two lists laid end to end. With 3 unlocked and 2 locked locations,
// position 1 is the second unlocked one, position 4 gives locked index 1, and position 5 or -1
// gives null. The pointer refers into the manager's list, so use it at once and do not store it.
const Location* LocationMenu::BrowsedLocation() const {
  const auto& unlocked = AchievementManager::UnlockedLocations();
  const auto& locked = AchievementManager::LockedLocations();
  const int position = ui_.currentSelectedElementInMenu();
  const int unlockedCount = static_cast<int>(unlocked.size());
  if (position >= 0 && position < unlockedCount) return &unlocked[static_cast<std::size_t>(position)];
  const int lockedIndex = position - unlockedCount;
  if (lockedIndex >= 0 && lockedIndex < static_cast<int>(locked.size())) return &locked[static_cast<std::size_t>(lockedIndex)];
  return nullptr;
}

void LocationMenu::FillLocationMenu() {
  const Location* browsed = BrowsedLocation();
  // With no location at the position the widgets keep their earlier contents and no preview event
  // is sent.
  if (!browsed) {
    LogSystem::Log(fmt::format("Location menu: no location at position {0}", ui_.currentSelectedElementInMenu()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  const Location& location = *browsed;
  // The mark for a new location needs it unlocked but not yet recorded in OpenedLocations;
  // SelectNewLocation adds that record.
  UIExtensions::Show(widgets_.NewLocationNotificationInMenu,
                     location.Unlocked && !Opened(ui_.currentSelectedElementInMenu()));
  ShowProgress(location);
  UIExtensions::SetText(widgets_.LocationName, location.Name);
  ShowRequirement(location);
  UIExtensions::Show(widgets_.LocationLocked, !location.Unlocked);
  ShowSelectState(location);
  // An Id without a loaded image leaves the previous picture in place.
  if (location.Id >= 0 && static_cast<std::size_t>(location.Id) < _locationsImage.size()) {
    widgets_.LocationImage->SetSprite(_locationsImage[static_cast<std::size_t>(location.Id)]);
  }
  GEMP::Emit(EventType::Level::SelectLevelPreview, SelectLevelPreview_Message(location.Id));
}

// The level text and the unlock widgets exclude each other: an unlocked location shows its level,
// a locked one its progress bar and description.
void LocationMenu::ShowProgress(const Location& location) {
  UIExtensions::Show(widgets_.LocationCurrentLevel, location.Unlocked);
  UIExtensions::Show(widgets_.LocationAchievementProgress, !location.Unlocked);
  UIExtensions::Show(widgets_.LocationDescriptionLocked, !location.Unlocked);
  if (location.Unlocked) {
    UIExtensions::SetText(widgets_.LocationCurrentLevel,
                          fmt::format("Current level: {0}", SaturatingAdd(ProgressAt(location.Id), 1)));
  }
}

// A location without requirements keeps what the previous fill wrote; it is never locked.
void LocationMenu::ShowRequirement(const Location& location) {
  if (location.Requirement.empty()) return;
  // Just the first requirement is shown, even when a location lists more.
  const LocationRequirement& first = location.Requirement.front();
  const int requiredId = static_cast<int>(first.Id);
  UIExtensions::SetText(widgets_.LocationDescriptionLocked,
                        UnlockDescription(location, LocationNameById(requiredId), first.Level));
  // The bar and its text are hidden for an unlocked location, so they are left as they were.
  if (location.Unlocked) return;
  // Saved progress is one below the level the player sees. Progress 4 against a required level of
  // 10 gives 5, so the bar is set to 0.5 and the text reads "5 / 10". Without the float casts the
  // division would drop the fraction.
  const int reached = SaturatingAdd(ProgressAt(requiredId), 1);
  widgets_.LocationAchievementProgress->SetValue(static_cast<float>(reached) / static_cast<float>(first.Level));
  UIExtensions::SetText(widgets_.LocationAchievementProgressText, fmt::format("{0} / {1}", reached, first.Level));
}

// At most one of the two is visible: the button for an unlocked location that is not being played,
// the selected mark for the one that is. A locked location shows neither.
void LocationMenu::ShowSelectState(const Location& location) {
  const bool current = location.Id == DataManager::PlayerData().CurrentLocationIndex;
  UIExtensions::Show(widgets_.SelectLocationButton->gameObject().parent(), location.Unlocked && !current);
  UIExtensions::Show(widgets_.SelectedObject, location.Unlocked && current);
}

// Steps by one and wraps at both ends. With 5 locations, forward from 4 gives 5 and becomes 0;
// backward from 0 gives -1 and becomes 4.
void LocationMenu::NextOrPreviousLocationInMenu(bool next) {
  const int count = static_cast<int>(DataManager::BaseData().Locations.size());
  int position = ui_.currentSelectedElementInMenu() + (next ? 1 : -1);
  if (position >= count) position = 0;
  if (position < 0) position = count - 1;
  ui_.SetCurrentSelectedElementInMenu(position);
  FillLocationMenu();
}

void LocationMenu::SelectNewLocation() {
  GEMP::Emit(EventType::Level::HideLevelPreview);
  const int position = ui_.currentSelectedElementInMenu();
  // The position is recorded once, so selecting it again neither adds a duplicate nor saves again.
  if (!Opened(position)) {
    DataManager::PlayerData().OpenedLocations.push_back(position);
    DataManager::SavePlayerData();
  }
  GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(position, true));
  // The button and mark are swapped directly instead of through ShowSelectState, so the result
  // does not depend on CurrentLocationIndex having changed already.
  UIExtensions::Show(widgets_.SelectLocationButton->gameObject().parent(), false);
  UIExtensions::Show(widgets_.SelectedObject, true);
}

void LocationMenu::CloseLocationMenu() {
  UIExtensions::Show(widgets_.LocationMenuObject, false);
  // Opening the main menu also refreshes its location notification, so a location picked here is
  // counted at once.
  ui_.Global.MainMenuView->Open();
  GEMP::Emit(EventType::Level::HideLevelPreview);
  ui_.SetBackgroundPower(Power::Low);
}

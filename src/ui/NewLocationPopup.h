#pragma once

#include <cstddef>
#include <deque>
#include <functional>

class UserInterfaceManager;
struct Location;
class NewAchievementMessage;
struct NewLocationPopupWidgets;

// The new-location popups over the win screen. Unlocks arrive while a win is handled and are
// queued; the win sequence's end shows them one after another, and the last close hands back to
// the win sequence. Picking the location in a popup only takes effect at the next restart.
class NewLocationPopup {
 public:
  NewLocationPopup(UserInterfaceManager& ui, NewLocationPopupWidgets& widgets) : ui_(ui), widgets_(widgets) {}

  void WireButtons();
  void LocationUnlocked(int locationId);
  // False when a popup is already open or nothing is queued: then nothing happens.
  bool CheckAndShowNewAchievementWindow(std::function<void()> closeCallback);
  void CloseAchievementMenu();
  void SelectUnlockedLocation();
  bool HasQueuedPopups() const;
  std::size_t queuedPopups() const { return _unlockedAchievementAction.size(); }
  int currentShowNewLocation() const { return _currentShowNewLocation; }

  static void LogNewAchievement(const NewAchievementMessage& message);

 private:
  void ShowPopup(const Location& location);
  void RunNextQueuedPopup();

  UserInterfaceManager& ui_;
  NewLocationPopupWidgets& widgets_;
  std::deque<std::function<void()>> _unlockedAchievementAction;
  std::function<void()> _achivementCloseCallback;
  int _currentShowNewLocation = -1;
};

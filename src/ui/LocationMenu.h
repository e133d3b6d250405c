#pragma once

class UserInterfaceManager;
struct Location;

// The location menu's behaviour, kept beside the interface manager whose widgets and state it
// works on: browse every location (unlocked ones first), show progress or how to unlock, and
// pick one to play. The level preview behind the menu follows the browsed location.
class LocationMenu {
 public:
  explicit LocationMenu(UserInterfaceManager& ui) : ui_(ui) {}

  void WireButtons();
  void LoadLocationImages();
  void OpenLocationMenu();
  void FillLocationMenu();
  void NextOrPreviousLocationInMenu(bool next);
  void SelectNewLocation();
  void CloseLocationMenu();

 private:
  const Location* BrowsedLocation() const;
  void ShowProgress(const Location& location);
  void ShowRequirement(const Location& location);
  void ShowSelectState(const Location& location);

  UserInterfaceManager& ui_;
};

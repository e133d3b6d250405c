#pragma once

#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

class UserInterfaceManager;
struct Location;
struct LocationMenuWidgets;

// The location menu's behaviour, kept beside the interface manager whose state it shares: browse
// every location (unlocked ones first), show progress or how to unlock, and pick one to play. The
// level preview behind the menu follows the browsed location.
class LocationMenu {
 public:
  LocationMenu(UserInterfaceManager& ui, LocationMenuWidgets& widgets) : ui_(ui), widgets_(widgets) {}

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
  LocationMenuWidgets& widgets_;
  std::vector<std::shared_ptr<const engine::Sprite>> _locationsImage;  // by location Id
};

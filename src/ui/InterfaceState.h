#pragma once

#include <nlohmann/json.hpp>

class UserInterfaceManager;

// What the screens show, by scene object name, for the headless state.
class InterfaceState {
 public:
  InterfaceState() = delete;

  // Every screen root and panel, the menus and popups included: {"<object name>": active in the hierarchy}.
  static nlohmann::json Screens(const UserInterfaceManager& manager);
  // The texts of the heads-up display, win, lose, offline popup, menus and panels: {"<object name>": "..."}.
  static nlohmann::json Texts(const UserInterfaceManager& manager);
};

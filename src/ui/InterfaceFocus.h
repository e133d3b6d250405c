#pragma once

#include <vector>

#include "engine/input/NavigationCommand.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class UserInterfaceManager;

// The interface's focus for keys and game controllers. It lies on one of the buttons a finger
// could press now (shown, interactable and not covered), drawn as a frame around it. The first
// command shows it on the screen's main button, the largest; directions then move it to the
// nearest button that way, Next and Previous step through the buttons in reading order, Submit
// presses it and Back asks the interface to go back. A touch hides it again. In play the keys
// belong to the die, and only Back (the pause) reaches the interface.
class InterfaceFocus {
 public:
  static constexpr float kFrameMargin = 14;  // canvas units around the focused button

  explicit InterfaceFocus(UserInterfaceManager& ui) : ui_(ui) {}

  void Update();
  void Handle(engine::NavigationCommand command);
  // Null while the focus is not shown.
  engine::Button* focused() const { return shown_ ? focused_ : nullptr; }

  // Whether a finger could press the button now.
  static bool IsReachable(engine::Scene& scene, const engine::Button* button);

 private:
  std::vector<engine::Button*> Reachable() const;
  void Move(const std::vector<engine::Button*>& buttons, engine::NavigationCommand direction);
  void Step(std::vector<engine::Button*> buttons, int by);
  void PlaceFrame();
  void Hide();

  UserInterfaceManager& ui_;
  engine::Button* focused_ = nullptr;
  bool shown_ = false;
};

#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace engine

// What every screen does to its widgets. The pointer forms take a widget the layout may lack
// and do nothing for it.
class UIExtensions {
 public:
  UIExtensions() = delete;

  // Every button goes through here so that a press clicks before it does anything else.
  static void AddOnClick(engine::Button& button, std::function<void()> action = {});
  static void OnClick(engine::Button* button, std::function<void()> action);

  static void Show(engine::GameObject* object, bool shown);
  static void Show(engine::Component* widget, bool shown);
  static void SetText(engine::Text* text, std::string value);
};

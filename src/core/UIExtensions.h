#pragma once

#include <functional>

namespace engine {
class Button;
}

class UIExtensions {
 public:
  UIExtensions() = delete;

  // Every button goes through here so that a press clicks before it does anything else.
  static void AddOnClick(engine::Button& button, std::function<void()> action = {});
};

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A button with a label of its own ("+50", "x3"). The press clicks first, then raises
// OnButtonClick.
class ButtonValue : public engine::Component {
 public:
  // Set by the layout.
  engine::Text* _value = nullptr;

  UiEvent<> OnButtonClick;

  UiEvent<>::Token AddOnClick(std::function<void()> callback) { return OnButtonClick.Subscribe(std::move(callback)); }
  void SetValue(const std::string& value);
  engine::Button* button() const { return _button; }

 protected:
  void Awake() override;

 private:
  engine::Button* _button = nullptr;
};

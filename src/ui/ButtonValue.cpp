/*
 * Relays the engine button's click to this component's own event and writes the label if the
 * layout supplied one.
 */
#include "ui/ButtonValue.h"

#include "core/UIExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ButtonValue::Awake() {
  _button = gameObject().GetComponent<engine::Button>();
  if (_button) UIExtensions::AddOnClick(*_button, [this] { OnButtonClick.Raise(); });
}

void ButtonValue::SetValue(const std::string& value) {
  if (_value) _value->text = value;
}

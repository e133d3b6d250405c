/*
 * Connects button presses to actions and sets the visibility and text of widgets. OnClick hands
 * its action on to AddOnClick once the button is known to exist.
 */
#include "core/UIExtensions.h"

#include <utility>

#include "core/GEMP.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIExtensions::AddOnClick(engine::Button& button, std::function<void()> action) {
  button.AddListener([action = std::move(action)] {
    GEMP::Emit(EventType::Audio::PlayClick);
    // Calling an empty std::function throws std::bad_function_call, so a button given no action
    // only emits the click.
    if (action) action();
  });
}

void UIExtensions::OnClick(engine::Button* button, std::function<void()> action) {
  if (button) AddOnClick(*button, std::move(action));
}

void UIExtensions::Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void UIExtensions::Show(engine::Component* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void UIExtensions::SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

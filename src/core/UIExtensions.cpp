/*
 * Registers a button listener that emits the click sound event, then runs the caller's action if
 * there is one.
 */
#include "core/UIExtensions.h"

#include <utility>

#include "core/GEMP.h"
#include "engine/ui/Button.h"

void UIExtensions::AddOnClick(engine::Button& button, std::function<void()> action) {
  button.AddListener([action = std::move(action)] {
    GEMP::Emit(EventType::Audio::PlayClick);
    if (action) action();
  });
}

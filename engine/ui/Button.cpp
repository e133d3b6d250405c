#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsClickable() const {
  return interactable && isActiveAndEnabled() && !gameObject().IsDestroyed() &&
         CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
  if (!IsClickable()) return false;
  // A listener may rewire the button; run the ones that were there when it was clicked.
  std::vector<std::function<void()>> listeners = listeners_;
  for (auto& listener : listeners) listener();
  return true;
}

}  // namespace engine

/*
 * Climbs from the object to the top level and refuses at the first enabled group that is not
 * interactable; without one, interaction is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group && group->enabled() && !group->interactable) return false;
    }
  }
  return true;
}

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Fades, disables or lets touches through a whole subtree at once. Nested groups multiply
// their alpha; any group below which interactable or blocksRaycasts is false wins.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when an enabled group on the object or above it is not interactable.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine

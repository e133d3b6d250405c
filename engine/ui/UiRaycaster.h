#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiHit.h"

namespace engine {

class Button;
class Component;
class Scene;

// Finds what a finger touches. A graphic takes the touch when it is a raycast target inside
// its rect and any mask above it, no canvas group above it lets touches through, and it is
// not part of a button or slider that is not interactable now. The topmost is the last in
// draw order.
class UiRaycaster {
 public:
  static UiHit Raycast(const Scene& scene, Vector2 screenPoint);
  static bool IsOverUi(const Scene& scene, Vector2 screenPoint) { return static_cast<bool>(Raycast(scene, screenPoint)); }

  // The nearest enabled button on the hit object or above it, if it can be clicked.
  static Button* ClickTarget(const UiHit& hit);
  // The nearest enabled component on the hit object or above it that takes drags.
  static Component* DragTarget(const UiHit& hit);
};

}  // namespace engine

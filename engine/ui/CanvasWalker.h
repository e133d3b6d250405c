#pragma once

#include <functional>
#include <vector>

#include "engine/ui/RectPlacement.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;

// Visits the laid-out graphics of a canvas in draw order: an object's graphics, then its
// children in sibling order, skipping inactive objects and disabled graphics. Drawing and
// hit-testing share it so they always agree on what is where.
class CanvasWalker {
 public:
  // One graphic as its ancestors leave it; rects in canvas units.
  struct Visit {
    Graphic* graphic = nullptr;
    RectPlacement placement;
    Rect rect;
    bool clipped = false;
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    // Inside a button or slider that cannot be used now, so touches pass through it.
    bool insideLockedControl = false;
  };
  using Visitor = std::function<void(const Visit&)>;

  static void Walk(const Canvas& canvas, const Visitor& visit);
  // The active, enabled root canvases in draw order (by sortOrder, then scene order); out is
  // cleared first so callers can reuse it.
  static void RootCanvases(const Scene& scene, std::vector<Canvas*>& out);

 private:
  struct State {
    RectPlacement placement;
    bool clipped = false;
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool insideLockedControl = false;
  };

  static void WalkObject(const GameObject& object, State state, bool isCanvas, const Visitor& visit);
  static void ApplyGroups(const GameObject& object, State& state);
  static bool HoldsLockedControl(const GameObject& object, bool groupsInteractable);
  static void CollectCanvases(const GameObject& object, std::vector<Canvas*>& out);
};

}  // namespace engine

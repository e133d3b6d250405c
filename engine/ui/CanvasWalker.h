#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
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
  // A borrowed callable, so walking every frame allocates nothing; it must outlive the walk.
  class Visitor {
   public:
    template <class F>
      requires(!std::same_as<std::remove_cvref_t<F>, Visitor>) && std::invocable<F&, const Visit&>
    Visitor(F&& f)  // NOLINT(google-explicit-constructor): lambdas pass straight in
        : target_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* target, const Visit& v) { (*static_cast<std::remove_reference_t<F>*>(target))(v); }) {}
    void operator()(const Visit& v) const { call_(target_, v); }

   private:
    void* target_;
    void (*call_)(void*, const Visit&);
  };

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

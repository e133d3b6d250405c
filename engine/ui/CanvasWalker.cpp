/*
 * Traverses a canvas's tree and hands the visitor each enabled graphic with its placement, clip,
 * alpha and interaction state. RootCanvases gathers the canvases in drawing order, and Walk then
 * takes one at a time. Walk seeds the state from the canvas and the groups above it; WalkObject
 * refines a copy at each level and passes it down. Parents are visited before their children and
 * siblings in index order, so later visits belong on top.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

using Kinds = ComponentKinds<CanvasGroup, Button, Slider, Graphic>;
constexpr Kinds::Mask kCanvasGroup = Kinds::Bit<CanvasGroup>();
constexpr Kinds::Mask kButton = Kinds::Bit<Button>();
constexpr Kinds::Mask kSlider = Kinds::Bit<Slider>();
constexpr Kinds::Mask kGraphic = Kinds::Bit<Graphic>();

}  // namespace

void CanvasWalker::Walk(const Canvas& canvas, const Visitor& visit) {
  if (!canvas.isActiveAndEnabled()) return;
  State state;
  state.placement = canvas.placement();
  GameObject& root = canvas.gameObject();
  // Groups above the canvas object still count.
  for (const GameObject* p = root.parent(); p; p = p->parent()) ApplyGroups(*p, state);
  // The flag makes the canvas object use the canvas placement instead of any RectTransform of its
  // own.
  WalkObject(root, state, true, visit);
}

// Multiplying and and-ing give the same result in any order, so Walk can apply groups going up and
// WalkObject going down. Two groups at alpha 0.5 leave 0.25.
void CanvasWalker::ApplyGroups(const GameObject& object, State& state) {
  for (const auto& component : object.components()) {
    if (!(Kinds::Of(*component) & kCanvasGroup) || !component->enabled()) continue;
    const auto& group = Kinds::As<CanvasGroup>(*component);
    state.alpha *= group.alpha;
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
    state.interactable = state.interactable && group.interactable;
  }
}

// A control counts as locked by its own flag or by a group around it; disabled controls are passed
// over.
bool CanvasWalker::HoldsLockedControl(const GameObject& object, bool groupsInteractable) {
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    const Kinds::Mask kind = Kinds::Of(*component);
    if (kind & kButton) {
      if (!Kinds::As<Button>(*component).interactable || !groupsInteractable) return true;
    } else if (kind & kSlider) {
      if (!Kinds::As<Slider>(*component).interactable || !groupsInteractable) return true;
    }
  }
  return false;
}

// State is taken by value, so what one object changes reaches its descendants but not its
// siblings.
void CanvasWalker::WalkObject(const GameObject& object, State state, bool isCanvas, const Visitor& visit) {
  const RectTransform* rect = isCanvas ? nullptr : object.GetComponent<RectTransform>();
  // An object without a RectTransform shows no graphics of its own, yet its groups apply and its
  // children are laid out in the placement inherited from above.
  bool laidOut = isCanvas || rect;
  if (rect) state.placement = rect->PlaceIn(state.placement);
  ApplyGroups(object, state);
  // Must follow ApplyGroups so that a group on this very object counts. Once set, the flag stays
  // set for the whole subtree.
  state.insideLockedControl = state.insideLockedControl || HoldsLockedControl(object, state.interactable);

  if (laidOut) {
    Visit visitNow;
    visitNow.placement = state.placement;
    visitNow.rect = state.placement.CanvasRect();
    visitNow.clipped = state.clipped;
    visitNow.clip = state.clip;
    visitNow.alpha = state.alpha;
    visitNow.blocksRaycasts = state.blocksRaycasts;
    visitNow.insideLockedControl = state.insideLockedControl;
    for (const auto& component : object.components()) {
      if (!(Kinds::Of(*component) & kGraphic) || !component->enabled()) continue;
      visitNow.graphic = &Kinds::As<Graphic>(*component);
      visit(visitNow);
    }
    // Handled after this object's graphics, so a mask clips its descendants and not the graphics
    // beside it.
    const auto* mask = object.GetComponent<RectMask>();
    if (mask && mask->enabled()) {
      Rect own = state.placement.CanvasRect();
      // Nested masks can only narrow the clip: spans 0 to 100 and 50 to 150 leave 50 to 100.
      state.clip = state.clipped ? state.clip.Intersect(own) : own;
      state.clipped = true;
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = *object.child(i);
    // Checking each object's own flag is enough, since an inactive parent is never entered.
    if (child.activeSelf() && !child.IsDestroyed()) WalkObject(child, state, false, visit);
  }
}

void CanvasWalker::CollectCanvases(const GameObject& object, std::vector<Canvas*>& out) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  // The first canvas down a branch is its root; canvases below it belong to it.
  if (auto* canvas = object.GetComponent<Canvas>()) {
    // A disabled canvas still ends the branch, so canvases below it are not promoted to roots.
    if (canvas->enabled()) out.push_back(canvas);
    return;
  }
  object.PrefetchChildren();
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectCanvases(*object.child(i), out);
}

void CanvasWalker::RootCanvases(const Scene& scene, std::vector<Canvas*>& out) {
  // Clearing keeps the capacity, so a vector reused by the caller need not allocate again.
  out.clear();
  for (std::size_t i = 0; i < scene.rootCount(); ++i) CollectCanvases(*scene.root(i), out);
  // Insertion sort: stable like the scene order it keeps for ties, and free of the buffer a
  // stable sort allocates every frame. There are only a few canvases.
  for (std::size_t i = 1; i < out.size(); ++i) {
    Canvas* canvas = out[i];
    std::size_t j = i;
    // The strict comparison leaves equal orders in scene order: 1, 0, 1 becomes 0, then the first
    // 1, then the second.
    for (; j > 0 && out[j - 1]->sortOrder > canvas->sortOrder; --j) out[j] = out[j - 1];
    out[j] = canvas;
  }
}

}  // namespace engine

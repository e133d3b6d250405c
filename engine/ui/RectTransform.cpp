/*
 * Turns anchors, pivot and offsets into a rect on the canvas. A placement is found by asking for
 * the parent's, which climbs in turn until a root canvas supplies one or the ancestors run out;
 * PlaceIn then applies each object's own fields on the way back down. Nothing is stored here, so a
 * changed field shows in the next query, at the cost of another climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
  const Rect& box = parent.local;
  Vector2 boxMin{box.x, box.y};
  Vector2 boxSize{box.width, box.height};
  // With a parent 200 wide starting at -100, anchors 0 and 1, pivot 0.5 and sizeDelta -20, size is
  // 180, the pivot lands at 0 and local runs from -90 to 90.
  Vector2 anchorLow = boxMin + Multiply(anchorMin, boxSize);
  Vector2 anchorSpread = Multiply(anchorMax - anchorMin, boxSize);
  Vector2 size = anchorSpread + sizeDelta;
  Vector2 pivotInParent = anchorLow + Multiply(anchorSpread, pivot) + anchoredPosition;

  RectPlacement placed;
  placed.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  placed.pivotPosition = parent.pivotPosition + Multiply(parent.scale, pivotInParent);
  const Vector3& own = transform().localScale;
  // The object's own scale enters only here, so it resizes the rect about the pivot without moving
  // the pivot.
  placed.scale = Multiply(parent.scale, {own.x, own.y});
  placed.laidOut = parent.laidOut;
  return placed;
}

RectPlacement RectTransform::parentPlacement() const {
  for (const GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (const auto* canvas = p->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->placement();
    if (const auto* rect = p->GetComponent<RectTransform>()) return rect->placement();
  }
  // Neither a canvas nor a RectTransform above: laidOut stays false, and PlaceIn hands that down.
  return {};
}

RectPlacement RectTransform::placement() const {
  // A root canvas sizes its own object to the screen, whatever its anchors say.
  if (const auto* own = gameObject().GetComponent<Canvas>(); own && own->IsRootCanvas()) return own->placement();
  return PlaceIn(parentPlacement());
}

Rect RectTransform::rect() const { return placement().local; }

Rect RectTransform::CanvasRect() const { return placement().CanvasRect(); }

Canvas* RectTransform::canvas() const { return Canvas::RootCanvasOf(gameObject()); }

Rect RectTransform::ScreenRect() const {
  const Canvas* root = canvas();
  return root ? root->CanvasToScreen(CanvasRect()) : Rect{};
}

}  // namespace engine

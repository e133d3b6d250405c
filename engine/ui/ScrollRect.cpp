/*
 * Scrolls content by rewriting its anchoredPosition, either from a normalized position or from a
 * drag. Both routes finish in MoveContentTo, which corrects the content from its current canvas
 * rect, and both compare normalizedPosition before and after so that listeners hear only real
 * changes. A drag needs OnBeginDrag first, because OnDrag measures from the position saved there.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How far along its free travel the content is on one axis; 0 when it cannot travel.
float Along(float viewMin, float viewLength, float contentMin, float contentLength) {
  // A view of length 100 starting at 0 over content of length 300 starting at -50 has a travel of
  // 200 and reads 50 / 200 = 0.25.
  float travel = contentLength - viewLength;
  return travel > 0 ? (viewMin - contentMin) / travel : 0.0f;
}

}  // namespace

const RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::travel() const {
  const RectTransform* view = viewRect();
  if (!content || !view) return {};
  Vector2 v = view->CanvasRect().size();
  Vector2 c = content->CanvasRect().size();
  return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* view = viewRect();
  if (!content || !view) return {};
  Rect v = view->CanvasRect();
  Rect c = content->CanvasRect();
  return {Along(v.xMin(), v.width, c.xMin(), c.width), Along(v.yMin(), v.height, c.yMin(), c.height)};
}

// Uses content unchecked, so callers test it first. An axis with no room stays put, as does one
// whose parent scale is 0 and cannot be divided by.
void ScrollRect::MoveContentTo(Vector2 canvasMin) {
  Vector2 room = travel();
  Vector2 parentScale = content->parentPlacement().scale;
  Rect now = content->CanvasRect();
  // anchoredPosition counts the parent's units, each parentScale canvas units long.
  if (room.x > 0 && parentScale.x != 0) content->anchoredPosition.x += (canvasMin.x - now.xMin()) / parentScale.x;
  if (room.y > 0 && parentScale.y != 0) content->anchoredPosition.y += (canvasMin.y - now.yMin()) / parentScale.y;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (!content || !viewRect()) return;
  Rect v = viewRect()->CanvasRect();
  Vector2 room = travel();
  Vector2 clamped{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  Vector2 before = normalizedPosition();
  // Raising the position moves the content the other way: with 200 units of room, 0.25 puts its
  // low edge 50 units below the viewport's.
  MoveContentTo({v.xMin() - clamped.x * room.x, v.yMin() - clamped.y * room.y});
  if (normalizedPosition() != before) Notify();
}

// The other axis is handed its own current position, so only the one named is meant to move.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnBeginDrag(const PointerEventData& /*data*/) {
  if (!content) return;
  dragging_ = true;
  contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !content || !viewRect()) return;
  const Canvas* canvas = content->canvas();
  float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
  Vector2 parentScale = content->parentPlacement().scale;
  Vector2 room = travel();
  Vector2 moved = data.position - data.pressPosition;
  Vector2 before = normalizedPosition();
  Vector2 next = content->anchoredPosition;
  // Measured from the press, not summed per event, so a finger that overshoots an edge must come
  // back as far before the content follows. At 2 pixels per unit and a parent scale of 1, 100
  // pixels move it 50 units.
  if (horizontal && room.x > 0 && parentScale.x != 0) next.x = contentStart_.x + moved.x / (pixelsPerUnit * parentScale.x);
  if (vertical && room.y > 0 && parentScale.y != 0) next.y = contentStart_.y + moved.y / (pixelsPerUnit * parentScale.y);
  content->anchoredPosition = next;
  // The content stops at its edges rather than showing the space beyond them.
  Rect v = viewRect()->CanvasRect();
  Rect c = content->CanvasRect();
  // room is never negative, so the bounds are in the order std::clamp requires.
  MoveContentTo({std::clamp(c.xMin(), v.xMin() - room.x, v.xMin()), std::clamp(c.yMin(), v.yMin() - room.y, v.yMin())});
  if (normalizedPosition() != before) Notify();
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::Notify() {
  Vector2 position = normalizedPosition();
  // Loops over a copy because a listener may add or clear listeners, which would invalidate
  // iteration over listeners_ itself.
  std::vector<std::function<void(Vector2)>> listeners = listeners_;
  for (auto& listener : listeners) listener(position);
}

}  // namespace engine

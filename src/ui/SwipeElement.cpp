#include "ui/SwipeElement.h"

// The engine starts a drag only after a few pixels of travel; the gesture began at the press.
void SwipeElement::OnBeginDrag(const engine::PointerEventData& data) { _startDragPosition = data.pressPosition; }

void SwipeElement::OnEndDrag(const engine::PointerEventData& data) {
  if (!isEnabled) return;
  const float endX = data.position.x;
  if (_startDragPosition.x > endX) {
    Swiped.Raise(true);
  } else if (_startDragPosition.x < endX) {
    Swiped.Raise(false);
  }
}

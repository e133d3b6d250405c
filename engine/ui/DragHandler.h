#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
  Vector2 pressPosition;  // where the drag began, pixels
  Vector2 position;       // where the pointer is now
  Vector2 delta;          // movement since the previous drag event
};

// Implemented by components that follow drags on their object (swipes through a menu).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
  virtual void OnDrag(const PointerEventData& /*data*/) {}
  virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

}  // namespace engine

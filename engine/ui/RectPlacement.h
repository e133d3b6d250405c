#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// Where a laid-out rect sits on its canvas: its own rect around its pivot (local units), the
// pivot's canvas position, and how many canvas units one local unit is (the scales above it).
struct RectPlacement {
  Rect local;
  Vector2 pivotPosition;
  Vector2 scale{1, 1};
  bool laidOut = false;  // false outside any canvas

  Rect CanvasRect() const {
    Vector2 min{pivotPosition.x + scale.x * local.x, pivotPosition.y + scale.y * local.y};
    return Rect{min.x, min.y, local.width * scale.x, local.height * scale.y}.Normalized();
  }
};

}  // namespace engine

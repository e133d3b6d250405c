#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle, y up. Widths may come out negative from odd anchors or mirrored
// scales; the min/max accessors always give the true edges.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return std::min(x, x + width); }
  float xMax() const { return std::max(x, x + width); }
  float yMin() const { return std::min(y, y + height); }
  float yMax() const { return std::max(y, y + height); }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 size() const { return {xMax() - xMin(), yMax() - yMin()}; }
  Vector2 center() const { return {(xMin() + xMax()) * 0.5f, (yMin() + yMax()) * 0.5f}; }

  Rect Normalized() const { return MinMax(min(), max()); }
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
  bool IsEmpty() const { return xMax() <= xMin() || yMax() <= yMin(); }
  // Empty (zero size at the overlap's corner) when the two do not meet.
  Rect Intersect(const Rect& other) const {
    Vector2 lo{std::max(xMin(), other.xMin()), std::max(yMin(), other.yMin())};
    Vector2 hi{std::min(xMax(), other.xMax()), std::min(yMax(), other.yMax())};
    return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
  }
  Rect Scaled(float k) const { return {x * k, y * k, width * k, height * k}; }

  friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine

#pragma once

namespace frontend {

// One corner of an interface triangle: screen pixels from the lower-left, texture coordinates, colour.
struct UiVertex {
  float x, y;
  float u, v;
  float r, g, b, a;
};

}  // namespace frontend

#pragma once

#include <cstddef>
#include <vector>

#include "frontend/UiVertex.h"

namespace frontend {

// Cuts an item's triangles to its clip box on the CPU, so clipped and unclipped items share a
// draw without a scissor or a per-fragment test, and nothing outside the box is rasterised.
// Corners made on the box's edges take their uv and colours by linear interpolation, which
// keeps the texture mapping of the triangle they came from.
class UiTriangleClipper {
 public:
  // In screen pixels; a box of whole pixels cuts exactly the pixels a scissor would.
  struct Box {
    float xMin, yMin, xMax, yMax;
  };

  // Clips the triangles from `first` on to the box, in place; `scratch` holds them meanwhile
  // and keeps its storage for the next call.
  static void Clip(std::vector<UiVertex>& vertices, std::size_t first, const Box& box, std::vector<UiVertex>& scratch);
};

}  // namespace frontend

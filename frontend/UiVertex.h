#pragma once

namespace frontend {

// One corner of an interface triangle, image or glyph alike, so a whole screen can go out in one
// draw: screen pixels from the lower-left, texture coordinates, colour, and the outline's colour
// (clear but for outlined text).
struct UiVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  float r = 1, g = 1, b = 1, a = 1;
  float outlineR = 0, outlineG = 0, outlineB = 0, outlineA = 0;
};

}  // namespace frontend

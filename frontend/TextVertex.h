#pragma once

namespace frontend {

// One corner of a glyph's quad: screen pixels from the lower-left, atlas coordinates, the text's
// colour and its outline's (clear for text without one).
struct TextVertex {
  float x, y;
  float u, v;
  float r, g, b, a;
  float outlineR, outlineG, outlineB, outlineA;
};

}  // namespace frontend

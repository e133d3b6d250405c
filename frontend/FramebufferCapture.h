#pragma once

#include <cstdint>
#include <vector>

namespace frontend {

// The pixels of the frame just drawn, before it is presented.
class FramebufferCapture {
 public:
  // RGBA, four bytes a pixel, top row first (the order image files use); alpha forced opaque.
  static std::vector<std::uint8_t> ReadRgba(int width, int height);
};

}  // namespace frontend

/*
 * Reads the current framebuffer, then copies it row by row into a second buffer, because GL
 * returns the bottom row first.
 */
#include "frontend/FramebufferCapture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace frontend {

std::vector<std::uint8_t> FramebufferCapture::ReadRgba(int width, int height) {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
  // Rows are packed without padding, matching the rowBytes stride used below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    // With a height of 3, output row 0 comes from GL row 2.
    const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * rowBytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
  }
  for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  return topDown;
}

}  // namespace frontend

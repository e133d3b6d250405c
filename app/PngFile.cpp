/*
 * Checks that a pixel buffer matches its stated size, then has stb_image_write store it as a PNG.
 */
#include "app/PngFile.h"

#include <stb_image_write.h>

#include <stdexcept>

void PngFile::Write(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  // Multiplied as std::size_t, so a large picture does not overflow int.
  const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (width <= 0 || height <= 0 || rgba.size() != expected) {
    throw std::runtime_error("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                             " needs " + std::to_string(expected) + " bytes");
  }
  // stbi_write_png returns 0 on failure. The last argument is the bytes per row, which means rows
  // follow each other without padding.
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes RGBA pixels (four bytes a pixel, top row first) as a PNG file. Throws
// std::runtime_error when the file cannot be written.
class PngFile {
 public:
  static void Write(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
};

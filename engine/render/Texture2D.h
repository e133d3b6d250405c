#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class TextureFormat { Alpha8, RGBA32 };

// A texture the game writes pixel by pixel. Writes land in memory; Apply() publishes them, and
// the renderer re-uploads a texture whose version changed since it last looked.
//
// A picture the game may never show can be painted on first use instead (PaintOnFirstUse): the
// painter runs, on the game thread, the first time the pixels are read or written, and until then
// the texture stands for the painted picture.
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format, bool mipChain = false);

  // Replaces the pixels with what paint writes through the texture it is given, once needed.
  void PaintOnFirstUse(std::function<void(Texture2D&)> paint) { pendingPaint_ = std::move(paint); }

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }
  int channels() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }

  // Pixel (0, 0) is the lower-left corner. Out-of-range reads give clear, writes are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // A block of blockWidth x blockHeight colours, rows from the bottom up, lower-left at (x, y).
  // A block reaching past an edge writes nothing and returns false.
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  void Fill(Color color);
  void Apply() { ++version_; }

  std::uint64_t version() const { return version_; }
  // Row-major from the bottom row, channels() bytes a pixel: what a GPU upload takes.
  const std::vector<std::uint8_t>& bytes() const {
    PaintIfPending();
    return bytes_;
  }

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void Store(std::size_t pixel, Color color);
  // Reading a texture may paint it: painting only makes it what it already stands for.
  void PaintIfPending() const;

  int width_;
  int height_;
  TextureFormat format_;
  bool mipChain_;
  std::uint64_t version_ = 1;
  std::vector<std::uint8_t> bytes_;
  mutable std::function<void(Texture2D&)> pendingPaint_;
};

}  // namespace engine

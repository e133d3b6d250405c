/*
 * Keeps a texture's pixels as bytes in memory, converting colours on the way in and out. Reads and
 * writes of single pixels or blocks check their range first, then run a pending painter, so a call
 * that misses the texture leaves the painter waiting. No write here changes the version; Apply()
 * must follow for the renderer to notice.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  // Clamping comes first so the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float FromByte(std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), mipChain_(mipChain) {
  bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * channels(), 0);
}

// No texture is made const, so painting one through a const path writes no constant object.
void Texture2D::PaintIfPending() const {
  if (!pendingPaint_) return;
  // The painter is moved out and the member cleared before the call, because its own SetPixel
  // calls come back here and would start it again.
  const std::function<void(Texture2D&)> paint = std::move(pendingPaint_);
  pendingPaint_ = nullptr;
  paint(const_cast<Texture2D&>(*this));
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return Color::Clear();
  PaintIfPending();
  // In an RGBA32 texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * channels();
  // Alpha8 stores no colour, so it reads back as white with the stored alpha.
  if (format_ == TextureFormat::Alpha8) return {1, 1, 1, FromByte(bytes_[at])};
  return {FromByte(bytes_[at]), FromByte(bytes_[at + 1]), FromByte(bytes_[at + 2]), FromByte(bytes_[at + 3])};
}

void Texture2D::Store(std::size_t pixel, Color color) {
  const std::size_t at = pixel * channels();
  if (format_ == TextureFormat::Alpha8) {
    bytes_[at] = ToByte(color.a);
    return;
  }
  bytes_[at] = ToByte(color.r);
  bytes_[at + 1] = ToByte(color.g);
  bytes_[at + 2] = ToByte(color.b);
  bytes_[at + 3] = ToByte(color.a);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (!Contains(x, y)) return;
  PaintIfPending();
  Store(static_cast<std::size_t>(y) * width_ + x, color);
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  if (blockWidth <= 0 || blockHeight <= 0) return false;
  if (!Contains(x, y) || !Contains(x + blockWidth - 1, y + blockHeight - 1)) return false;
  if (colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) return false;
  PaintIfPending();
  for (int row = 0; row < blockHeight; ++row) {
    for (int column = 0; column < blockWidth; ++column) {
      Store(static_cast<std::size_t>(y + row) * width_ + (x + column), colors[static_cast<std::size_t>(row) * blockWidth + column]);
    }
  }
  return true;
}

void Texture2D::Fill(Color color) {
  pendingPaint_ = nullptr;  // painted over whole
  const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  for (std::size_t p = 0; p < pixels; ++p) Store(p, color);
}

}  // namespace engine

/*
 * Paints a level into an RGBA buffer. The constructor does all the work: it sizes the buffer from
 * the widest line, floods it with water, then lays a marker or table square over it for each
 * occupied place. Drawing code counts lines and pixels from the bottom, and SetPixel alone turns
 * that into the top-first order of the buffer.
 */
#include "app/LevelMapImage.h"

#include <algorithm>

namespace {

constexpr std::array<std::uint8_t, 3> kWater{40, 110, 190};
constexpr std::array<std::uint8_t, 3> kStartMarker{60, 200, 80};
constexpr std::array<std::uint8_t, 3> kFinishMarker{250, 250, 250};

int Pitch() { return LevelMapImage::kCellPixels + LevelMapImage::kGapPixels; }

}  // namespace

LevelMapImage::LevelMapImage(const std::vector<std::vector<TableType>>& lines, int startLine, int finishLine)
    : lineCount_(static_cast<int>(lines.size())) {
  std::size_t widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.size());
  const int columns = static_cast<int>(widest) + kMarkerCells;
  // Each cell brings one gap, and the extra gap closes the far edge. Five tables and the marker
  // column give 6 * 14 + 2 = 86 pixels; no lines at all still give a height of 16.
  width_ = columns * Pitch() + kGapPixels;
  height_ = std::max(lineCount_, 1) * Pitch() + kGapPixels;
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) SetPixel(x, y, kWater);
  }
  for (int line = 0; line < lineCount_; ++line) {
    if (line == startLine) FillSquare(0, line, kStartMarker);
    // Painted after the start marker, so the finish covers it when both fall on one line. A start
    // or finish outside the lines matches no row and is not drawn.
    if (line == finishLine) FillSquare(0, line, kFinishMarker, true);
    const auto& cells = lines[static_cast<std::size_t>(line)];
    for (std::size_t j = 0; j < cells.size(); ++j) {
      if (cells[j] != TableType::Empty) FillSquare(static_cast<int>(j) + kMarkerCells, line, ColorOf(cells[j]));
    }
  }
}

std::array<std::uint8_t, 3> LevelMapImage::ColorOf(TableType kind) {
  switch (kind) {
    case TableType::Simple: return {225, 205, 160};
    case TableType::Slider: return {150, 160, 185};
    case TableType::Buf1: return {240, 200, 40};
    case TableType::Buf2: return {120, 220, 90};
    case TableType::Buf3: return {90, 230, 230};
    case TableType::Buf4: return {200, 120, 240};
    case TableType::Money: return {255, 150, 30};
    case TableType::Destroyable: return {140, 90, 50};
    case TableType::Trap: return {220, 40, 40};
    case TableType::InfoWindow: return {255, 255, 255};
    default: return kWater;
  }
}

void LevelMapImage::FillSquare(int column, int line, std::array<std::uint8_t, 3> color, bool chequered) {
  const int left = kGapPixels + column * Pitch();
  const int bottom = kGapPixels + line * Pitch();
  constexpr int kChequer = kCellPixels / 3;
  for (int y = 0; y < kCellPixels; ++y) {
    for (int x = 0; x < kCellPixels; ++x) {
      const bool dark = chequered && ((x / kChequer + y / kChequer) % 2 == 1);
      SetPixel(left + x, bottom + y, dark ? std::array<std::uint8_t, 3>{20, 20, 20} : color);
    }
  }
}

// Has no bounds check, so callers must stay inside the picture. At height 142, y 0 lands in row
// 141, the last in the buffer.
void LevelMapImage::SetPixel(int x, int yFromBottom, std::array<std::uint8_t, 3> color) {
  const int row = height_ - 1 - yFromBottom;
  const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  std::copy(color.begin(), color.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
  pixels_[at + 3] = 255;
}

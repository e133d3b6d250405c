#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/TableType.h"

// A designer's top-down map of a level: one coloured square per table, line 0 at the bottom so
// the level runs up the picture the way the die travels, water between. A strip on the left
// marks the player's start line (green) and the finish line (chequered).
class LevelMapImage {
 public:
  static constexpr int kCellPixels = 12;
  static constexpr int kGapPixels = 2;
  static constexpr int kMarkerCells = 1;

  LevelMapImage(const std::vector<std::vector<TableType>>& lines, int startLine, int finishLine);

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA, top row first.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The colour of a table kind's square; water for Empty and anything unknown.
  static std::array<std::uint8_t, 3> ColorOf(TableType kind);

 private:
  void FillSquare(int column, int line, std::array<std::uint8_t, 3> color, bool chequered = false);
  void SetPixel(int x, int yFromBottom, std::array<std::uint8_t, 3> color);

  int lineCount_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

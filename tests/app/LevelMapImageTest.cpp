/*
 * A small grid of table types is drawn into a LevelMapImage, and one pixel per square is sampled
 * to check where each table landed. Expected colours come from ColorOf itself, so the first test
 * proves placement and the second that the colours differ; neither pins down an actual colour.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/LevelMapImage.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// The centre of the square of (column, line), where column 0 is the marker strip.
Rgb SquareCentre(const LevelMapImage& map, int column, int line) {
  // With squares of 8 pixels and gaps of 1, the pitch would be 9 and the centre of column 2 would
  // lie at 1 + 18 + 4 = 23.
  constexpr int pitch = LevelMapImage::kCellPixels + LevelMapImage::kGapPixels;
  const int x = LevelMapImage::kGapPixels + column * pitch + LevelMapImage::kCellPixels / 2;
  const int yFromBottom = LevelMapImage::kGapPixels + line * pitch + LevelMapImage::kCellPixels / 2;
  const int row = map.height() - 1 - yFromBottom;
  // Each pixel takes four bytes, of which the first three are compared.
  const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(map.width()) + static_cast<std::size_t>(x)) * 4;
  return {map.pixels()[at], map.pixels()[at + 1], map.pixels()[at + 2]};
}

}  // namespace

TEST(LevelMapImage, DrawsOneSquarePerTableWithLineZeroAtTheBottom) {
  const std::vector<std::vector<TableType>> lines{
      {TableType::Simple, TableType::Empty, TableType::Trap},
      {TableType::Empty, TableType::Money, TableType::Empty},
      {TableType::Slider, TableType::Empty, TableType::Destroyable},
  };
  const LevelMapImage map(lines, 0, 2);
  constexpr int pitch = LevelMapImage::kCellPixels + LevelMapImage::kGapPixels;
  // Three positions plus the marker strip make four columns; the strip is also why position j is
  // sampled at column j + 1 below.
  EXPECT_EQ(map.width(), 4 * pitch + LevelMapImage::kGapPixels);
  EXPECT_EQ(map.height(), 3 * pitch + LevelMapImage::kGapPixels);
  ASSERT_EQ(map.pixels().size(), static_cast<std::size_t>(map.width() * map.height() * 4));
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t j = 0; j < lines[line].size(); ++j) {
      EXPECT_EQ(SquareCentre(map, static_cast<int>(j) + 1, static_cast<int>(line)), LevelMapImage::ColorOf(lines[line][j]))
          << "line " << line << " position " << j;
    }
  }
  // A value outside the enumeration falls back to the colour of an empty place.
  EXPECT_EQ(LevelMapImage::ColorOf(TableType::Empty), LevelMapImage::ColorOf(static_cast<TableType>(42)));
  EXPECT_NE(SquareCentre(map, 0, 0), LevelMapImage::ColorOf(TableType::Empty)) << "the start line is marked";
  EXPECT_EQ(SquareCentre(map, 0, 1), LevelMapImage::ColorOf(TableType::Empty)) << "other lines are not";
  EXPECT_NE(SquareCentre(map, 0, 2), LevelMapImage::ColorOf(TableType::Empty)) << "the finish line is marked";
}

TEST(LevelMapImage, EveryTableKindHasItsOwnColour) {
  const TableType kinds[] = {TableType::Simple, TableType::Slider, TableType::Buf1,        TableType::Buf2,
                             TableType::Buf3,   TableType::Buf4,   TableType::Money,       TableType::Destroyable,
                             TableType::Trap,   TableType::Empty};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    // Starting at i + 1 compares each pair once, 45 pairs for ten kinds, and never a kind with
    // itself.
    for (std::size_t j = i + 1; j < std::size(kinds); ++j) {
      EXPECT_NE(LevelMapImage::ColorOf(kinds[i]), LevelMapImage::ColorOf(kinds[j])) << i << " and " << j;
    }
  }
}

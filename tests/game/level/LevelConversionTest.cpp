/*
 * Checks the conversion between a cell's line and index and its world position, in both
 * directions, using the spacing that SetSpacing stores for the whole program. Each test sets its
 * own spacing before converting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "level/LevelGenerator.h"

namespace {

TEST(LevelConversion, PlacesCellsOnTheGridAndTruncatesBack) {
  LevelGenerator::SetSpacing(2.5f, 4);
  EXPECT_EQ(LevelGenerator::ConvertIndexToVector3(3, 2, 0), (engine::Vector3{5, 0, 12}));
  EXPECT_EQ(LevelGenerator::ConvertIndexToVector3({3, 2}, 1), (engine::Vector3{5, 1, 12}));
  EXPECT_EQ(LevelGenerator::ConvertVector3ToIndex({5.9f, 0, 15.9f}), (engine::Vector2Int{3, 2}));
  EXPECT_EQ(LevelGenerator::ConvertVector3ToIndex({5, 7, 12}), (engine::Vector2Int{3, 2}));  // height ignored
  // -1.2 / 2.5 = -0.48 and -3.9 / 4 = -0.975 both become 0; rounding down would give -1.
  EXPECT_EQ(LevelGenerator::ConvertVector3ToIndex({-1.2f, 0, -3.9f}), (engine::Vector2Int{0, 0}));  // toward zero
}

// Spacings that are not exact in binary put a table a hair short of its own index.
TEST(LevelConversion, EveryTableConvertsBackToItsOwnCell) {
  for (const float offset : {0.7f, 1.3f, 2.2f, 3.3f, 2.25f}) {
    LevelGenerator::SetSpacing(offset, 3);
    for (int line = -5; line < 200; ++line) {
      for (int index = -2; index < 40; ++index) {
        const engine::Vector3 position = LevelGenerator::ConvertIndexToVector3(line, index, 0);
        ASSERT_EQ(LevelGenerator::ConvertVector3ToIndex(position), (engine::Vector2Int{line, index}))
            << "offset " << offset << " cell " << line << "," << index;
      }
    }
  }
}

TEST(LevelConversion, RefusesSpacingsAndPositionsThatNameNoCell) {
  EXPECT_THROW(LevelGenerator::SetSpacing(0, 4), std::invalid_argument);
  EXPECT_THROW(LevelGenerator::SetSpacing(2.5f, 0), std::invalid_argument);
  // NaN compares false with everything, so a check for "zero or less" alone would let it through.
  EXPECT_THROW(LevelGenerator::SetSpacing(std::numeric_limits<float>::quiet_NaN(), 4), std::invalid_argument);
  LevelGenerator::SetSpacing(2.5f, 4);
  // Neither NaN nor 1e30 / 4 fits an int, and converting such a float is undefined behaviour, so
  // it must be refused beforehand.
  EXPECT_THROW(LevelGenerator::ConvertVector3ToIndex({std::nanf(""), 0, 0}), std::out_of_range);
  EXPECT_THROW(LevelGenerator::ConvertVector3ToIndex({0, 0, 1e30f}), std::out_of_range);
}

}  // namespace

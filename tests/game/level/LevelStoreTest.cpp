/*
 * Checks how the static level store answers lookups by cell id. A three-line store is filled by
 * hand, then one test looks up a cell it holds and the other looks up ids just past its edges.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"

namespace {

class LevelStore : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelGenerator::SetSpacing(2.5f, 4);
    // Lines 4 ... 6, the middle one shorter, as tutorial rows may be.
    for (int x = 4; x <= 6; ++x) {
      const int width = x == 5 ? 2 : 3;
      for (int y = 0; y < width; ++y) {
        LevelManager::Level()[x].push_back(std::make_shared<LevelCell>(engine::Vector2Int{x, y}, TableType::Simple));
      }
    }
    LevelManager::MinIndexInLevel() = 4;
    LevelManager::MaxIndexInLevel() = 6;
  }
};

TEST_F(LevelStore, HandsOutTheStoredCellItself) {
  const auto cell = LevelManager::GetCellById({5, 1});
  cell->CharacterId = 12;
  EXPECT_EQ(LevelManager::GetCellById({5, 1}).get(), cell.get());
  EXPECT_EQ(LevelManager::Level().at(5)[1]->CharacterId, 12);
  EXPECT_TRUE(LevelManager::ContainsIndexInLevel({5, 1}));
}

TEST_F(LevelStore, AnswersWaterOutsideTheStoreAndLeavesItAsItWas) {
  // The copy shares its cell pointers with the store, so the comparison at the end is by identity
  // and would also show a line added by a lookup.
  const LevelMap before = LevelManager::Level();
  const engine::Vector2Int outside[] = {{3, 0}, {7, 0}, {4, -1}, {4, 3}, {5, 2}};
  for (const engine::Vector2Int id : outside) {
    const auto cell = LevelManager::GetCellById(id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Id, id);
    EXPECT_EQ(cell->TableType, TableType::Empty);
    EXPECT_EQ(cell->CharacterId, 0);
    EXPECT_EQ(cell->WorldCoordinate, LevelGenerator::ConvertIndexToVector3(id, 0));
    EXPECT_FALSE(LevelManager::ContainsIndexInLevel(id)) << id.x << "," << id.y;
    // The first cell is still held here, so a new one cannot reuse its address.
    EXPECT_NE(LevelManager::GetCellById(id).get(), cell.get()) << "a fresh cell each time, never kept";
  }
  EXPECT_EQ(LevelManager::Level(), before);
}

}  // namespace

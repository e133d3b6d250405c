/*
 * Checks a single level cell: which kinds count as safe or as buffs, what a new cell contains, and
 * how it prints as JSON. World positions depend on the spacing held statically by LevelGenerator,
 * so a test that compares them sets it first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/LevelCell.h"
#include "level/LevelCellMessage.h"
#include "level/LevelGenerator.h"

namespace {

TEST(LevelCell, SafeAndBuffTestsTakeTheKindUnsigned) {
  struct Case {
    TableType kind;
    bool safe;
    bool buff;
  };
  // Empty and InfoWindow are below 7 as signed numbers, yet no table to stand on.
  const Case cases[] = {
      {TableType::InfoWindow, false, false}, {TableType::Empty, false, false}, {TableType::Simple, true, false},
      {TableType::Slider, true, false},      {TableType::Buf1, true, true},    {TableType::Buf2, true, true},
      {TableType::Buf3, true, true},         {TableType::Buf4, true, true},    {TableType::Money, true, false},
      {TableType::Destroyable, false, false}, {TableType::Trap, false, false},
  };
  // Viewed unsigned, a negative kind becomes a huge number and fails a "below 7" test, which is
  // how Empty comes out as not safe.
  for (const Case& c : cases) {
    LevelCell cell;
    cell.TableType = c.kind;
    EXPECT_EQ(cell.IsCellSafe(), c.safe) << static_cast<int>(c.kind);
    EXPECT_EQ(cell.IsBuffOnCell(), c.buff) << static_cast<int>(c.kind);
  }
}

TEST(LevelCell, StartsAsFreeWaterAtItsWorldPosition) {
  LevelGenerator::SetSpacing(2.5f, 4);
  const LevelCell cell({3, 2});
  EXPECT_EQ(cell.Id, (engine::Vector2Int{3, 2}));
  EXPECT_EQ(cell.WorldCoordinate, (engine::Vector3{5, 0, 12}));
  EXPECT_EQ(cell.TableType, TableType::Empty);
  EXPECT_EQ(cell.TableTypeForPool, TableType::Empty);
  EXPECT_EQ(cell.CharacterId, 0);
  EXPECT_EQ(cell.SliderCellCount, 0);
  EXPECT_EQ(LevelCell().WorldCoordinate, engine::Vector3::Zero());
}

TEST(LevelCell, PrintsItsIdAndKind) {
  LevelCell cell({7, 4});
  cell.TableType = TableType::Trap;
  // The kind prints as its number, 8 for Trap, and the position is left out.
  EXPECT_EQ(cell.ToJson(), nlohmann::json::parse(R"({"Id":[7,4],"TableType":8})"));
  auto shared = std::make_shared<LevelCell>(cell);
  EXPECT_EQ(LevelCellMessage(shared, 4).ToJson(),
            nlohmann::json::parse(R"({"Value":{"Id":[7,4],"TableType":8},"IndexInLine":4})"));
}

}  // namespace

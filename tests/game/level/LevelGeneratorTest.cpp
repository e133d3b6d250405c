#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "LevelTestSupport.h"
#include "game/core/AllocationCounter.h"
#include "game/core/ScriptedRandom.h"
#include "engine/core/Random.h"

namespace {

using namespace leveltest;
using Ranges = std::vector<std::pair<int, int>>;

// A side roll of 0 sends the first target to the left neighbour and 1 to the right; the second
// target is the other neighbour.
const std::pair<int, int> kSide{0, 2};
const std::pair<int, int> kChance{0, 100};

// A nine-wide level whose line 1 the test paints; the next slide generates line 2 from it.
class GeneratorFixture : public ::testing::Test {
 protected:
  void Build(std::string_view lineOne, int finishLine = 100) {
    // The script is empty because neither the first line nor the start line rolls anything.
    ScriptedRandom none({});
    LevelGenerator::GenerateLevel(level, finishLine, base, data);
    Paint(level.at(1), lineOne);
  }
  // Line 2 from the chosen rolls; records the ranges asked for.
  std::string NextLine(std::vector<int> rolls) {
    ScriptedRandom random(std::move(rolls));
    const LevelLine& line = Slide(level, base, data);
    // Kept in the fixture because the scripted source is gone once this returns.
    ranges = random.ranges();
    return Pattern(line);
  }

  BaseDataObject base = SmallBase();
  LevelData data = NineWide();
  LevelMap level;
  Ranges ranges;
};

TEST_F(GeneratorFixture, FirstLineIsEveryOtherTableAndTheStartLineTakesNoRolls) {
  data.ElementsInLine = 5;
  ScriptedRandom none({});
  LevelGenerator::GenerateLevel(level, 100, base, data);
  EXPECT_EQ(Pattern(level.at(0)), "o.o.o");
  EXPECT_EQ(Pattern(level.at(1)), ".o.o.");  // both sides of every table, plain
  for (const auto& [x, line] : level) {
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(line[j]->Id, (engine::Vector2Int{x, j}));
      EXPECT_EQ(line[j]->TableTypeForPool, line[j]->TableType);
    }
  }
}

// The roll is compared with each weight in turn and reduced by those it passes. With weights 10
// and 20, 25 passes the first, and the remaining 15 is below 20, so Money wins; 35 leaves 5 after
// both, so the custom zones get a roll of their own.
TEST_F(GeneratorFixture, FirstTargetIsAWeightedPickOverBuffsThenCustomZones) {
  struct Case {
    const char* name;
    std::vector<Buff> buffs;
    std::vector<CustomZone> zones;
    std::vector<int> rolls;  // side, buff pick, [custom pick], second-target chance
    std::string line;
    Ranges asked;
  };
  const std::vector<Buff> buf1ThenMoney{MakeBuff(TableType::Buf1, 10), MakeBuff(TableType::Money, 20)};
  const std::vector<CustomZone> wings{MakeZone(TableType::Buf3, 100)};
  const Case cases[] = {
      {"25 passes Buf1 (10) and picks Money", buf1ThenMoney, wings, {1, 25, 99}, ".....$...",
       {kSide, kChance, kChance}},
      {"35 passes both: custom zones", buf1ThenMoney, wings, {1, 35, 0, 99}, ".....3...",
       {kSide, kChance, kChance, kChance}},
      {"a picked plain buff does not end the choice", {MakeBuff(TableType::Simple, 50)}, wings, {0, 10, 0, 99},
       "...3.....", {kSide, kChance, kChance, kChance}},
      {"nothing picked anywhere is plain", buf1ThenMoney, {MakeZone(TableType::Buf3, 50)}, {1, 35, 60, 99},
       ".....o...", {kSide, kChance, kChance, kChance}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.BuffList = c.buffs;
    data.CustomZoneList = c.zones;
    Build("....o....");
    EXPECT_EQ(NextLine(c.rolls), c.line);
    EXPECT_EQ(ranges, c.asked);
  }
}

// The third argument of MakeBuff is the weight for second targets, and the zero before it keeps
// Buf1 from first targets. One kind roll is run through the buffs and then, with what is left of
// it, through the unsafe zones, which have the last word.
TEST_F(GeneratorFixture, SecondTargetSharesOneRollBetweenBuffsAndUnsafeZones) {
  data.ChanceOfSecondTableAppear = 50;
  data.BuffList = {MakeBuff(TableType::Buf1, 0, 10)};
  data.UnsafeZoneList = {MakeUnsafe(TableType::Trap, 30)};
  struct Case {
    int chanceRoll;
    std::vector<int> kindRoll;
    std::string line;
  };
  // Side 1 puts the first target (plain) at 5 and the second at 3.
  const Case cases[] = {
      {0, {5}, "...^.o..."},   // Buf1 picked, then 5 < 30 still picks the trap over it
      {0, {15}, "...^.o..."},  // 15 - 10 = 5 < 30
      {0, {45}, "...o.o..."},  // 35 is past the trap too
      {50, {}, ".....o..."},   // no second table at 50%
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chanceRoll);
    Build("....o....");
    std::vector<int> rolls{1, 99, 99, c.chanceRoll};
    rolls.insert(rolls.end(), c.kindRoll.begin(), c.kindRoll.end());
    EXPECT_EQ(NextLine(rolls), c.line);
    // Equal sizes prove that every scripted roll was used and no kind was rolled when the second
    // table was refused.
    EXPECT_EQ(ranges.size(), rolls.size());
  }
  // The same roll of 5 without the trap gives Buf1, which confirms that the trap replaced a buff
  // already picked in the first case.
  data.UnsafeZoneList.clear();
  Build("....o....");
  EXPECT_EQ(NextLine({1, 99, 99, 0, 5}), "...1.o...");
}

// If the trap at 3 stayed, the table at 4 would have traps on both sides ahead and no safe way on.
// A first target must therefore be chosen anew when it finds an unsafe table.
TEST_F(GeneratorFixture, FirstTargetRechoosesAnUnsafeTableLeftThereBySecondTarget) {
  data.ChanceOfSecondTableAppear = 100;
  data.BuffList = {MakeBuff(TableType::Money, 50)};
  data.UnsafeZoneList = {MakeUnsafe(TableType::Trap, 100)};
  Build("..o.o....");
  // From 2: first target 1 (no buff, no zone), second 3 a trap. From 4: first target 3 again,
  // a coin this time; second 5 a trap.
  EXPECT_EQ(NextLine({0, 60, 0, 0, 0, 0, 0, 0, 0}), ".o.$.^...");
  // The pool kind has to follow the new choice, not stay at the trap that was there before.
  EXPECT_EQ(level.at(2)[3]->TableTypeForPool, TableType::Money);
}

TEST_F(GeneratorFixture, BandLimitsKeepSpecialTablesAwayFromTheStartAndTheFinish) {
  data.ChanceOfSecondTableAppear = 100;
  data.BuffList = {MakeBuff(TableType::Money, 100, 100)};
  data.UnsafeZoneList = {MakeUnsafe(TableType::Trap, 100)};

  // The bots' spawn band: first targets plain without a roll; second targets still rolled.
  base.MaximumFrontSpawnDistanceBetweenPlayerAndBot = 1;
  Build("....o....");
  EXPECT_EQ(NextLine({1, 0, 0}), "...^.o...");
  EXPECT_EQ(ranges, (Ranges{kSide, kChance, kChance}));
  // Put back to 0 so that the band cannot be what makes the next lines plain.
  base.MaximumFrontSpawnDistanceBetweenPlayerAndBot = 0;

  // On the finish line everything is plain, and kinds are not rolled.
  Build("....o....", 2);
  EXPECT_EQ(NextLine({1, 0}), "...o.o...");
  EXPECT_EQ(ranges, (Ranges{kSide, kChance}));

  // Past it both neighbours come whatever the chance roll says.
  data.ChanceOfSecondTableAppear = 0;
  Build("....o....", 1);
  EXPECT_EQ(NextLine({1, 99}), "...o.o...");
}

TEST_F(GeneratorFixture, LinesBeforeTheStartLineGetPlainSecondTargets) {
  base.PlayerStartPosition = 5;
  data.ChanceOfSecondTableAppear = 100;
  data.BuffList = {MakeBuff(TableType::Money, 100, 100)};
  data.UnsafeZoneList = {MakeUnsafe(TableType::Trap, 100)};
  ScriptedRandom random({0, 0, 0, 0, 0, 0});
  LevelGenerator::GenerateLevel(level, 100, base, data);
  EXPECT_EQ(Pattern(level.at(1)), ".o.o.o.o.");
  EXPECT_EQ(random.ranges(), (Ranges{kSide, kChance, kSide, kChance, kSide, kChance}));
}

TEST_F(GeneratorFixture, SliderRunsAreEvenAndFollowedByLinesWithoutSliders) {
  data.CellsCountBeforeNextSlider = 3;
  data.CustomZoneList = {MakeZone(TableType::Slider, 100, 4, 8)};
  const std::pair<int, int> countRoll{4, 8};
  for (const auto& [roll, count] : std::vector<std::pair<int, int>>{{4, 4}, {5, 4}, {6, 6}, {7, 6}}) {
    SCOPED_TRACE(roll);
    Build("....o....");
    // The rolls are side, buff (missed), custom zone (the slider), run count and second-table
    // chance. Odd counts are rounded down: 5 gives 4 and 7 gives 6.
    EXPECT_EQ(NextLine({1, 99, 0, roll, 99}), ".....S...");
    EXPECT_EQ(ranges, (Ranges{kSide, kChance, kChance, countRoll, kChance}));
    EXPECT_EQ(level.rbegin()->second[5]->SliderCellCount, count);
    // Inside a run the line continues straight ahead without a single roll.
    for (int k = 0; k < count; ++k) EXPECT_EQ(NextLine({}), ".....S...") << "further slider " << k;
    // The run is over: the next two lines may not start one, the third may.
    EXPECT_EQ(NextLine({0, 99, 99}), "....o....");
    EXPECT_EQ(NextLine({1, 99, 99}), ".....o...");
    EXPECT_EQ(NextLine({0, 99, 0, 4, 99}), "....S....");
  }
}

// On a nine-wide line these are positions 2 and 6. The custom-zone roll is skipped there, although
// the only zone is a certain slider.
TEST_F(GeneratorFixture, NoRunStartsAtTheThirdPositionFromEitherEdge) {
  data.CustomZoneList = {MakeZone(TableType::Slider, 100, 4, 8)};
  Build("...o.....");
  EXPECT_EQ(NextLine({0, 99, 99}), "..o......");
  Build(".....o...");
  EXPECT_EQ(NextLine({1, 99, 99}), "......o..");
  EXPECT_EQ(ranges, (Ranges{kSide, kChance, kChance}));
}

// Tables are handled from left to right: the one at 6 starts a run at 7, then the one at 8, with
// only 7 ahead of it, overwrites that slider. The pending run must go with it, or sliders would
// later continue from a plain table.
TEST_F(GeneratorFixture, ARunWhoseStartTheEdgeOverwroteIsDropped) {
  data.CustomZoneList = {MakeZone(TableType::Slider, 100, 4, 8)};
  Build("......o.o");
  // The run starts at 7; the right edge then puts a plain table there.
  EXPECT_EQ(NextLine({1, 99, 0, 4, 99}), ".......o.");
  // One line still counts the lost run, so no custom zone; then it is forgotten.
  EXPECT_EQ(NextLine({0, 99, 99}), "......o..");
  EXPECT_EQ(NextLine({1, 99, 0, 4, 99}), ".......S.");
}

TEST_F(GeneratorFixture, SlidingRecyclesTheOldestLineAsTheNextOne) {
  base.ElementsInDictionary = 41;
  engine::Random::Seed(7);
  LevelGenerator::GenerateLevel(level, 100, base, data);
  for (int x = 0; x < 10; ++x) level.erase(x);
  // This second owner is what forbids reusing the cell in place; the new line needs another cell
  // at this position.
  const auto old = level.at(10)[3];
  LevelGenerator::GenerateLine(level, 10, 40, base, data);
  EXPECT_FALSE(level.contains(10));
  ASSERT_TRUE(level.contains(41));
  ASSERT_EQ(level.at(41).size(), 9u);
  for (int j = 0; j < 9; ++j) {
    EXPECT_EQ(level.at(41)[j]->Id, (engine::Vector2Int{41, j}));
    EXPECT_EQ(level.at(41)[j]->WorldCoordinate, LevelGenerator::ConvertIndexToVector3(41, j, 0));
  }
  EXPECT_EQ(old->Id, (engine::Vector2Int{10, 3})) << "whoever still holds a recycled cell keeps it as it was";
}

// A line is made every hop of the player: its cells are made over where they are.
TEST_F(GeneratorFixture, SlidingTakesNothingFromTheHeap) {
  base.ElementsInDictionary = 20;
  engine::Random::Seed(11);
  LevelGenerator::GenerateLevel(level, 1000, base, data);
  // Read only after the level is built, since filling the store does allocate. Nothing else holds
  // the cells here, so all of them can be reused.
  const std::size_t before = AllocationCount();
  for (int x = 0; x < 300; ++x) LevelGenerator::GenerateLine(level, x, x + 19, base, data);
  EXPECT_EQ(AllocationCount() - before, 0u);
  // The last slide has x = 299 and a newest line of 318, which makes 319.
  ASSERT_TRUE(level.contains(319));
  EXPECT_EQ(level.at(319)[4]->Id, (engine::Vector2Int{319, 4}));
}

// Cells held when their line is made over (a collapse timer, a revive) serve again once let go,
// even after a run of others that are never let go.
TEST_F(GeneratorFixture, CellsHeldForGoodDoNotMakeEveryLaterHeldCellCostTheHeap) {
  base.ElementsInDictionary = 20;
  engine::Random::Seed(13);
  LevelGenerator::GenerateLevel(level, 100000, base, data);
  int x = 0;
  std::vector<std::shared_ptr<LevelCell>> forever;
  for (; x < 60; ++x) {
    forever.push_back(level.at(x)[2]);
    LevelGenerator::GenerateLine(level, x, x + 19, base, data);
  }
  // A cell held over its line's making over and let go a few lines later, again and again.
  const auto holdAndLetGo = [&](int lines) {
    std::array<std::shared_ptr<LevelCell>, 4> held;  // each let go four lines on
    for (int end = x + lines; x < end; ++x) {
      held[static_cast<std::size_t>(x) % held.size()] = level.at(x)[5];
      LevelGenerator::GenerateLine(level, x, x + 19, base, data);
    }
  };
  holdAndLetGo(100);
  const std::size_t before = AllocationCount();
  holdAndLetGo(300);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

// Arguments and rows have to be checked before the store is touched, since a throw halfway would
// leave a level with a line missing or half made.
TEST_F(GeneratorFixture, RefusesWhatItCannotBuildAndKeepsTheStore) {
  base.ElementsInDictionary = 4;
  engine::Random::Seed(3);
  LevelGenerator::GenerateLevel(level, 100, base, data);
  // The copy shares its cells with the store, so the later comparisons are about which cell sits
  // where.
  const LevelMap before = level;
  LevelMap withNext = level;
  withNext[4] = withNext.at(0);
  LevelMap ragged = level;
  ragged.at(0).pop_back();
  struct Case {
    const char* name;
    LevelMap* store;
    int minIndex;
    int maxIndex;
  };
  const Case cases[] = {
      {"newest before oldest", &level, 3, 0}, {"one line", &level, 2, 2},
      {"oldest missing", &level, -1, 3},      {"newest missing", &level, 0, 5},
      {"next line exists", &withNext, 0, 3},  {"lines of different widths", &ragged, 0, 3},
  };
  for (const Case& c : cases) {
    const LevelMap copy = *c.store;
    EXPECT_THROW(LevelGenerator::GenerateLine(*c.store, c.minIndex, c.maxIndex, base, data), std::invalid_argument)
        << c.name;
    EXPECT_EQ(*c.store, copy) << c.name;
  }

  LevelData narrow = data;
  narrow.ElementsInLine = 1;
  BaseDataObject oneLine = base;
  oneLine.ElementsInDictionary = 1;
  BaseDataObject flat = base;
  flat.TableOffset = 0;
  LevelData negativeRun = data;
  // A run count range from -2 to 4 is refused up front, before any roll could yield a negative
  // count.
  negativeRun.CustomZoneList = {MakeZone(TableType::Slider, 10, -2, 4)};
  EXPECT_THROW(LevelGenerator::GenerateLevel(level, 100, base, narrow), std::invalid_argument);
  EXPECT_THROW(LevelGenerator::GenerateLevel(level, 100, oneLine, data), std::invalid_argument);
  EXPECT_THROW(LevelGenerator::GenerateLevel(level, 100, flat, data), std::invalid_argument);
  EXPECT_THROW(LevelGenerator::GenerateLevel(level, 100, base, negativeRun), std::invalid_argument);
  EXPECT_EQ(level, before);
}

TEST(LevelGeneratorUpdateKey, MovesAValueToItsNewKey) {
  std::map<int, std::string> map{{1, "one"}, {2, "two"}, {5, "five"}};
  LevelGenerator::UpdateKey(map, 1, 3);
  EXPECT_EQ(map, (std::map<int, std::string>{{2, "two"}, {3, "one"}, {5, "five"}}));
  LevelGenerator::UpdateKey(map, 2, 5);  // replaces what was there
  EXPECT_EQ(map, (std::map<int, std::string>{{3, "one"}, {5, "two"}}));
  // An absent source must be noticed before the target is cleared, or the value at 3 would be
  // lost.
  LevelGenerator::UpdateKey(map, 9, 3);  // absent: nothing
  EXPECT_EQ(map, (std::map<int, std::string>{{3, "one"}, {5, "two"}}));
}

// Entries are the kind plus one, so 0 is an empty cell, 1 a plain table and 9 a trap.
TEST(LevelGeneratorRows, TurnRowsOfKindPlusOneIntoLines) {
  BaseDataObject base = SmallBase();
  base.LevelPreview = {{{0, 1, 2, 3}}, {{9, 8, 7, 6, 5, 4}}, {{}}};
  base.TutorialStageData.resize(2);
  base.TutorialStageData[1].Level = {{{1, 0}}};
  LevelMap level;
  // A leftover line at 7 shows that the store is replaced rather than added to; otherwise the size
  // would be 4.
  level[7] = {std::make_shared<LevelCell>(engine::Vector2Int{7, 0})};
  LevelGenerator::GeneratePreviewLevel(level, base);
  ASSERT_EQ(level.size(), 3u);
  EXPECT_EQ(Pattern(level.at(0)), ".oS1");
  EXPECT_EQ(Pattern(level.at(1)), "^x$432");
  // A row without entries still takes its key, so later rows keep their line numbers.
  EXPECT_TRUE(level.at(2).empty());
  EXPECT_EQ(level.at(1)[2]->Id, (engine::Vector2Int{1, 2}));
  EXPECT_EQ(level.at(1)[2]->TableTypeForPool, TableType::Money);
  EXPECT_EQ(level.at(1)[2]->WorldCoordinate, (engine::Vector3{5, 0, 4}));

  LevelGenerator::GenerateTutorialLevel(level, 1, base);
  ASSERT_EQ(level.size(), 1u);
  EXPECT_EQ(Pattern(level.at(0)), "o.");

  const LevelMap before = level;
  EXPECT_THROW(LevelGenerator::GenerateTutorialLevel(level, 2, base), std::out_of_range);
  EXPECT_THROW(LevelGenerator::GenerateTutorialLevel(level, -1, base), std::out_of_range);
  // Valid entries run from 0 to 9. The bad one sits in the second row behind a good first row, so
  // the unchanged store at the end shows that nothing is written until all rows have passed.
  for (const int entry : {-1, 10, -99}) {
    base.LevelPreview = {{{1, 1}}, {{1, entry}}};
    EXPECT_THROW(LevelGenerator::GeneratePreviewLevel(level, base), std::invalid_argument) << entry;
  }
  EXPECT_EQ(level, before);
}

}  // namespace

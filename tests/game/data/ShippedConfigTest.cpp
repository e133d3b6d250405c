/*
 * Checks the game configuration built into the program, parsed once and shared by the tests. Some
 * tests look straight at locations, skins, level dictionaries and tutorial steps. The tutorial and
 * preview tests go further: they wrap a level's rows in Layout, search its moves breadth-first for
 * a way to the last line, and look for tables where a dead player can be put back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <tuple>

#include "assets/BuiltInConfig.h"
#include "data/BaseDataObject.h"
#include "data/ConfigValidator.h"

namespace {

// Parsing waits for the first call, so a parse error surfaces inside a running test and not before
// main. Later calls return the same object, which is why tests may hold references into it.
const BaseDataObject& Shipped() {
  static const BaseDataObject data = BaseDataObject::Parse(BuiltInConfigText(), "assets/data.json");
  return data;
}

// Row entries are the table kind plus 1.
constexpr int kWater = 0;
constexpr int kSlider = static_cast<int>(TableType::Slider) + 1;
constexpr int kHelmet = static_cast<int>(TableType::Buf1) + 1;
constexpr int kSpring = static_cast<int>(TableType::Buf2) + 1;
constexpr int kWings = static_cast<int>(TableType::Buf3) + 1;
constexpr int kMoney = static_cast<int>(TableType::Money) + 1;
constexpr int kTrap = static_cast<int>(TableType::Trap) + 1;
// Lines a helmet is counted on after it is taken: well within its time at tapping pace.
constexpr int kHelmetLines = 4;

// Reads a level's rows as a grid where x is the line and y the column. It keeps only a reference,
// so the rows must outlive it, and Width needs at least one row.
class Layout {
 public:
  explicit Layout(const std::vector<LevelRow>& rows) : rows_(rows) {}

  int Entry(engine::Vector2Int cell) const {
    // Outside the grid counts as water, so callers can probe neighbours of edge cells without
    // checking bounds themselves.
    if (cell.x < 0 || cell.x >= Lines() || cell.y < 0 || cell.y >= Width()) return kWater;
    return rows_[cell.x].Row[cell.y];
  }
  int Lines() const { return static_cast<int>(rows_.size()); }
  int Width() const { return static_cast<int>(rows_.front().Row.size()); }

  // Where a die goes from `cell`: a slider carries it, elsewhere it may hop left or right.
  std::vector<engine::Vector2Int> Moves(engine::Vector2Int cell) const {
    const engine::Vector2Int ahead{cell.x + 1, cell.y};
    // From (3, 2) this offers (4, 1) and (4, 3). Either may lie off the grid or on water; the
    // search filters them out.
    if (Entry(cell) != kSlider) return {{ahead.x, cell.y - 1}, {ahead.x, cell.y + 1}};
    // A run of sliders is followed straight on before the side tables are considered.
    if (Entry(ahead) == kSlider) return {ahead};
    // At the end of a slider run the lower column is tried first and the first table found is the
    // only move offered. Entries above the money table, and water, do not count.
    for (const int side : {-1, 1}) {
      const int entry = Entry({ahead.x, cell.y + side});
      if (entry >= 1 && entry <= kMoney) return {{ahead.x, cell.y + side}};
    }
    // With no table at either side the die goes straight ahead, even if that cell cannot be stood
    // on.
    return {ahead};
  }

 private:
  const std::vector<LevelRow>& rows_;
};

// Whether a die hopping from `start` can reach the last line, standing on traps only under a
// helmet and never on a cell in `blocked`.
bool ReachesLastLine(const Layout& layout, engine::Vector2Int start, const std::set<engine::Vector2Int>& blocked,
                     bool takesBuffs) {
  // The helmet count is part of the state: the same cell reached with more helmet lines left can
  // open a way over traps that a poorer visit could not take. Since a move always goes one line
  // forward, the search must end.
  std::set<std::tuple<int, int, int>> seen;
  std::deque<std::tuple<engine::Vector2Int, int>> open{{start, 0}};
  while (!open.empty()) {
    const auto [cell, helmet] = open.front();
    open.pop_front();
    if (cell.x == layout.Lines() - 1) return true;
    for (const engine::Vector2Int next : layout.Moves(cell)) {
      const int entry = layout.Entry(next);
      // Reaching the last line is enough, so a move onto it counts whatever the cell holds, even
      // water or a blocked cell.
      const bool lastLine = next.x == layout.Lines() - 1;
      const bool canStand = entry != kWater && (entry != kTrap || helmet > 0) && !blocked.contains(next);
      if (!canStand && !lastLine) continue;
      const int nextHelmet = takesBuffs && entry == kHelmet ? kHelmetLines : std::max(0, helmet - 1);
      if (seen.insert({next.x, next.y, nextHelmet}).second) open.emplace_back(next, nextHelmet);
    }
  }
  return false;
}

// The player is put back on line `line` after a death: on a free, safe table that is no slider
// and has a free table diagonally ahead.
bool HasReviveCell(const Layout& layout, int line, const std::set<engine::Vector2Int>& occupied) {
  const auto isFreeTable = [&](engine::Vector2Int cell) {
    const int entry = layout.Entry(cell);
    return entry >= 1 && entry <= kMoney && !occupied.contains(cell);
  };
  for (int y = 0; y < layout.Width(); ++y) {
    const engine::Vector2Int cell{line, y};
    // The cell to stand on must not be a slider, which would carry the die off instead of letting
    // it hop.
    if (!isFreeTable(cell) || layout.Entry(cell) == kSlider) continue;
    if (isFreeTable({line + 1, y - 1}) || isFreeTable({line + 1, y + 1})) return true;
  }
  return false;
}

}  // namespace

TEST(ShippedConfig, KeepsEveryRuleThePlayReliesOn) {
  EXPECT_NO_THROW(ConfigValidator::Check(Shipped(), "assets/data.json"));
}

TEST(ShippedConfig, HasTheThreeLocationsEachUnlockedByTheOneBefore) {
  const std::vector<Location>& locations = Shipped().Locations;
  ASSERT_EQ(locations.size(), 3u);
  const std::vector<std::string> names{locations[0].Name, locations[1].Name, locations[2].Name};
  EXPECT_THAT(names, testing::ElementsAre("Base", "Neon", "Glow"));
  EXPECT_TRUE(locations[0].Unlocked);
  EXPECT_TRUE(locations[0].Requirement.empty());
  // Location 1 must require location 0, and location 2 location 1, so the chain has no gaps.
  for (int i = 1; i < 3; ++i) {
    EXPECT_FALSE(locations[i].Unlocked);
    ASSERT_EQ(locations[i].Requirement.size(), 1u);
    EXPECT_EQ(static_cast<int>(locations[i].Requirement[0].Id), i - 1);
    // The lock text is a format string of the required location's name and level.
    EXPECT_THAT(locations[i].Description, testing::AllOf(testing::HasSubstr("{0}"), testing::HasSubstr("{1}")));
  }
}

TEST(ShippedConfig, SkinsSpreadOverTiersAndAreEarnedByAchievements) {
  const BaseDataObject& data = Shipped();
  EXPECT_GE(data.DiceCustomize.size(), 10u);
  std::set<int> tiers;
  for (const DiceCustomize& skin : data.DiceCustomize) {
    tiers.insert(skin.TierId);
    // The two flags must differ, so a skin that is neither owned at the start nor earned by a
    // requirement fails as well.
    EXPECT_NE(skin.Default, !skin.Requirement.empty()) << skin.Name << ": owned from the start or earned, not both";
  }
  EXPECT_GE(tiers.size(), 3u);
  EXPECT_TRUE(data.DiceCustomize.front().Default);
}

TEST(ShippedConfig, BothLevelKindsHaveBotsTablesAndSliders) {
  for (const LevelData& level : Shipped().LevelDatasList) {
    SCOPED_TRACE(static_cast<int>(level.LevelType));
    EXPECT_FALSE(level.BotList.empty());
    for (const TableType kind :
         {TableType::Buf1, TableType::Buf2, TableType::Buf3, TableType::Buf4, TableType::Money}) {
      EXPECT_TRUE(level.BuffDictionary.contains(kind)) << static_cast<int>(kind);
    }
    EXPECT_TRUE(level.UnsafeZoneDictionary.contains(TableType::Destroyable));
    EXPECT_TRUE(level.UnsafeZoneDictionary.contains(TableType::Trap));
    EXPECT_TRUE(level.CustomZoneDictionary.contains(TableType::Slider));
  }
}

TEST(ShippedConfig, TutorialIntroducesSliderBuffDangerAndEnemy) {
  const std::vector<TutorialStageData>& stages = Shipped().TutorialStageData;
  ASSERT_GE(stages.size(), 3u);
  std::set<TableType> introduced;
  for (const TutorialStageData& stage : stages) {
    for (const TutorialCheckPoint& checkPoint : stage.CheckPoint) introduced.insert(checkPoint.TableType);
  }
  EXPECT_TRUE(introduced.contains(TableType::Slider));
  // One buff kind anywhere in the stages is enough. The range test relies on Buf1 to Buf4 being
  // consecutive in the enum.
  EXPECT_TRUE(std::any_of(introduced.begin(), introduced.end(),
                          [](TableType k) { return k >= TableType::Buf1 && k <= TableType::Buf4; }));
  EXPECT_TRUE(introduced.contains(TableType::Destroyable) || introduced.contains(TableType::Trap));
  EXPECT_TRUE(introduced.contains(TableType::InfoWindow));
}

TEST(ShippedConfig, EveryTutorialStageCanBeFinishedAndResumedAtItsCheckPoints) {
  const int playerTierTop = Shipped().DiceList.front().MaxLevel;
  for (const TutorialStageData& stage : Shipped().TutorialStageData) {
    SCOPED_TRACE(stage.Id);
    const Layout layout(stage.Level);
    std::set<engine::Vector2Int> botStarts;
    // The whole path of such a bot is closed to the search, not just its first cell, since it may
    // be met anywhere along it. Bots up to the player's top level block nothing here.
    std::set<engine::Vector2Int> strongerBots;  // a fresh die loses against these
    for (const BotTutorialPath& bot : stage.Bots) {
      botStarts.insert(bot.Path.front());
      if (bot.Level > playerTierTop) strongerBots.insert(bot.Path.begin(), bot.Path.end());
    }
    for (const LevelRow& row : stage.Level) {
      EXPECT_THAT(row.Row, testing::Not(testing::Contains(testing::AnyOf(kSpring, kWings))))
          << "springs and wings land at random; keep them out of the tutorial";
    }
    EXPECT_TRUE(ReachesLastLine(layout, stage.PlayerStartPosition, strongerBots, true));
    // Revival is checked against the cells where bots start, both for the stage's own start line
    // and for the line of its check points.
    EXPECT_TRUE(HasReviveCell(layout, stage.PlayerStartPosition.x, botStarts));
    for (const TutorialCheckPoint& checkPoint : stage.CheckPoint) {
      EXPECT_TRUE(HasReviveCell(layout, checkPoint.StartingLine, botStarts)) << "line " << checkPoint.StartingLine;
    }
  }
}

TEST(ShippedConfig, PreviewBotsCanHopToTheLastLine) {
  const BaseDataObject& data = Shipped();
  // Preview bots take no buffs, so a helmet table is plain ground and a trap stays closed for the
  // whole way.
  EXPECT_TRUE(ReachesLastLine(Layout(data.LevelPreview), data.LevelPreviewBotStartPosition, {}, false));
}

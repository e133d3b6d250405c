#include "input/BotAI.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/level/LevelTestSupport.h"
#include "level/LevelManager.h"

namespace {

using engine::Vector2Int;
using Route = BotAI::Route;

class BotAIPath : public ::testing::Test {
 protected:
  // Lines firstLine, firstLine + 1, ... painted with one pattern each (see leveltest::Glyph).
  static void Store(int firstLine, std::initializer_list<std::string_view> patterns) {
    LevelManager::Level().clear();
    int x = firstLine;
    for (const std::string_view pattern : patterns) {
      LevelLine& line = LevelManager::Level()[x];
      for (int y = 0; y < static_cast<int>(pattern.size()); ++y) line.push_back(std::make_shared<LevelCell>(Vector2Int{x, y}));
      leveltest::Paint(line, pattern);
      ++x;
    }
    LevelManager::MinIndexInLevel() = firstLine;
    LevelManager::MaxIndexInLevel() = x - 1;
    LevelManager::ElementsInLine() = static_cast<int>(patterns.begin()->size());
  }
};

TEST_F(BotAIPath, NothingToPlanGivesTheSharedEmptyRoute) {
  Store(10, {"ooooo", "ooooo", "ooooo"});
  const struct {
    Vector2Int from, to;
  } cases[] = {
      {{11, 2}, {11, 4}},  // target in the start line
      {{12, 2}, {10, 1}},  // target behind
      {{9, 1}, {12, 2}},   // start below the store
  };
  for (const auto& c : cases) {
    Route route{{7, 7}};
    BotAI::FindPath(c.from, c.to, route);
    EXPECT_TRUE(route.empty()) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    EXPECT_TRUE(BotAI::FindPath(c.from, c.to).empty());
  }
  EXPECT_TRUE(BotAI::_cachedListForEmptyResult.empty());
}

TEST_F(BotAIPath, WalksTheCheaperDiagonalTowardTheTarget) {
  Store(10, {"ooooo", "ooooo", "ooooo"});
  // (11, 3) costs 22 and (11, 1) 42; from (11, 3) the target itself costs 23.
  EXPECT_EQ(BotAI::FindPath({10, 2}, {12, 4}), (Route{{12, 4}, {11, 3}}));
}

TEST_F(BotAIPath, WeighsTablesByKindWithoutCaringWhoStandsOnThem) {
  // Start (0, 2), target (2, 2): both diagonals of line 1 cost 22 on plain tables, so the kind
  // of (1, 3) and (1, 1) alone decides; ties go to (1, 3), weighed first.
  const struct {
    std::string_view line1;
    Route expected;
  } cases[] = {
      {"ooooo", {{2, 2}, {1, 3}}},  // tie: first weighed wins, not the lower index
      {"oo^oo", {{2, 2}, {1, 3}}},  // the start's own line kind plays no part
      {"o^o^o", {{2, 2}, {1, 3}}},  // both traps: tie again
      {"ooo^o", {{2, 2}, {1, 1}}},  // trap +50
      {"ooox.", {{2, 2}, {1, 1}}},  // collapsing table +50
      {"ooo1o", {{2, 2}, {1, 1}}},  // buff +3
      {"ooo$o", {{2, 2}, {1, 1}}},  // coin +3
      {"o4o$o", {{2, 2}, {1, 3}}},  // both +3
      {"o$oxo", {{2, 2}, {1, 1}}},  // a coin beats a collapsing table
      {"ooo.o", {{2, 2}, {1, 1}}},  // water is never entered
  };
  for (const auto& c : cases) {
    Store(0, {"ooooo", c.line1, "ooooo"});
    LevelManager::Level().at(1)[3]->CharacterId = 4;  // occupancy never counts
    EXPECT_EQ(BotAI::FindPath({0, 2}, {2, 2}), c.expected) << c.line1;
  }
}

TEST_F(BotAIPath, TrapOnTheShortWaySendsTheBotRound) {
  Store(10, {"ooooo", "ooo^o", "ooooo"});
  // The trap makes (11, 3) cost 72 against 42 for (11, 1); (12, 2) is then the cheaper diagonal.
  EXPECT_EQ(BotAI::FindPath({10, 2}, {12, 4}), (Route{{12, 2}, {11, 1}}));
}

TEST_F(BotAIPath, RepeatsTheCellWhereNoDiagonalIsAhead) {
  const struct {
    std::initializer_list<std::string_view> lines;
    Vector2Int from, to;
    Route expected;
  } cases[] = {
      // Both diagonals water: stuck for every remaining step.
      {{"ooooo", "o.o.o", "ooooo"}, {0, 2}, {2, 2}, {{0, 2}, {0, 2}}},
      // Water two lines ahead: one step, then the last cell repeats.
      {{"ooooo", "ooooo", "....."}, {0, 2}, {2, 2}, {{1, 3}, {1, 3}}},
      // A slider start weighs only the cell straight ahead, which the walk cannot take.
      {{"ooSoo", "ooSoo", "ooooo"}, {0, 2}, {2, 2}, {{0, 2}, {0, 2}}},
      // Line 2 is the store's last: the target beyond it is never weighed.
      {{"ooooo", "ooooo", "ooooo"}, {0, 2}, {4, 2}, {{2, 2}, {2, 2}, {2, 2}, {1, 3}}},
  };
  for (const auto& c : cases) {
    Store(0, c.lines);
    EXPECT_EQ(BotAI::FindPath(c.from, c.to), c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x;
  }
}

TEST_F(BotAIPath, WalkTakesTheCheapestWeighedDiagonalEvenIfReachedFromElsewhere) {
  // (1, 3) is a slider, so it weighs only (2, 3); the walk standing on (1, 3) still takes (2, 2),
  // which was weighed from (1, 1).
  Store(0, {"ooooo", "oooSo", "ooooo"});
  EXPECT_EQ(BotAI::FindPath({0, 2}, {2, 2}), (Route{{2, 2}, {1, 3}}));
}

TEST_F(BotAIPath, StaysInsideTheLineAtItsEdges) {
  Store(0, {"ooooo", "ooooo", "ooooo", "ooooo"});
  // From the edge only one diagonal exists; the walk bounces back in toward the far target.
  EXPECT_EQ(BotAI::FindPath({0, 0}, {3, 4}), (Route{{3, 3}, {2, 2}, {1, 1}}));
  EXPECT_EQ(BotAI::FindPath({0, 4}, {2, 4}), (Route{{2, 4}, {1, 3}}));
}

TEST_F(BotAIPath, TreatsPositionsPastAShortLineAsWater) {
  // A preview row may be shorter than the first line: (1, 3) and (1, 4) are missing.
  Store(0, {"ooooo", "ooo", "ooooo"});
  EXPECT_EQ(BotAI::FindPath({0, 2}, {2, 4}), (Route{{2, 2}, {1, 1}}));
}

TEST_F(BotAIPath, LeavesTheStoreAsItWas) {
  Store(0, {"ooooo", "o^o1o", "ooooo"});
  LevelManager::Level().at(1)[1]->CharacterId = 3;
  std::vector<std::string> before;
  for (const auto& [x, line] : LevelManager::Level()) before.push_back(leveltest::Pattern(line));
  BotAI::FindPath({0, 2}, {2, 2});
  for (const auto& [x, line] : LevelManager::Level()) {
    EXPECT_EQ(leveltest::Pattern(line), before[static_cast<std::size_t>(x)]);
    for (const auto& cell : line) EXPECT_EQ(cell->CellCost, 0);
  }
  EXPECT_EQ(LevelManager::Level().at(1)[1]->CharacterId, 3);
}

TEST_F(BotAIPath, GivesTheSameRouteEveryCallWithReusedBuffers) {
  const auto wideStore = [] {
    Store(0, {"ooooooooo", "o^o1oSo$o", "oxoo.oooo", "ooSoo^ooo", "o.o.o.o.o", "ooooooooo"});
  };
  wideStore();
  const Route wide = BotAI::FindPath({0, 4}, {5, 8});
  ASSERT_EQ(wide.size(), 5u);
  // A narrower, shorter store in between must leave nothing behind in the kept buffers.
  Store(3, {"ooo", ".o."});
  EXPECT_EQ(BotAI::FindPath({3, 1}, {4, 1}), (Route{{3, 1}}));
  wideStore();
  Route reused(7, Vector2Int{9, 9});
  BotAI::FindPath({0, 4}, {5, 8}, reused);
  EXPECT_EQ(reused, wide);
}

}  // namespace

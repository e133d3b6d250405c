/*
 * Builds 150 seeded levels for each level kind and checks layout rules on their cells. Kinds
 * supplies the configurations, LevelsOf generates the levels on first use and keeps them, and
 * ForEveryCell hands each cell to a test's predicate. A failure names the seed, finish line and
 * cell, which is enough to rebuild the level and find the spot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "assets/BuiltInConfig.h"
#include "engine/core/Random.h"

// What the rest of the game relies on, over many seeded levels of the shipped level kinds and of
// a kind that packs slider runs back to back.

namespace {

using namespace leveltest;

struct Kind {
  const char* name;
  BaseDataObject base;
  LevelData data;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

struct GeneratedLevel {
  std::uint64_t seed;
  // Drawn at random for each seed, and kept because several rules change at the finish.
  int finishLine;
  std::map<int, LevelLine> lines;
};

BaseDataObject Shipped() { return BaseDataObject::Parse(BuiltInConfigText(), "data"); }

std::vector<Kind> Kinds() {
  const BaseDataObject base = Shipped();
  LevelData packed = base.LevelDatasDictionary.at(LevelType::Standart);
  // No waiting lines between runs, a second table at every chance roll, and a slider zone of
  // weight 100. Counts are rolled from 2 to 9, so odd rolls occur and must be rounded down: 5
  // gives a run of 4.
  packed.CellsCountBeforeNextSlider = 0;
  packed.ChanceOfSecondTableAppear = 100;
  packed.CustomZoneList = {MakeZone(TableType::Slider, 100, 2, 9)};
  return {{"Standart", base, base.LevelDatasDictionary.at(LevelType::Standart)},
          {"Bonus", base, base.LevelDatasDictionary.at(LevelType::Bonus)},
          {"PackedSliders", base, packed}};
}

const std::vector<GeneratedLevel>& LevelsOf(const Kind& kind) {
  // Keyed by name alone, so two kinds sharing a name would share levels. References stay valid as
  // other kinds are added, because map nodes do not move.
  static std::map<std::string, std::vector<GeneratedLevel>> cache;
  std::vector<GeneratedLevel>& levels = cache[kind.name];
  if (levels.empty()) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
      // Seeding comes before the length is drawn, so the seed fixes both the length and the cells.
      engine::Random::Seed(seed);
      const int finish = engine::Random::Range(kind.data.MinimumLevelLength, kind.data.MaximumLevelLength);
      levels.push_back({seed, finish, WholeLevel(finish, kind.base, kind.data)});
    }
  }
  return levels;
}

bool IsTable(const LevelLine& line, int j) {
  // An index outside the line counts as no table, so callers may ask for j - 1 and j + 1 at the
  // edges.
  return j >= 0 && j < static_cast<int>(line.size()) && line[j]->TableType != TableType::Empty;
}
bool IsSafeTable(const LevelLine& line, int j) { return IsTable(line, j) && line[j]->IsCellSafe(); }
bool IsSlider(const LevelLine& line, int j) { return IsTable(line, j) && line[j]->TableType == TableType::Slider; }

class LevelProperties : public ::testing::TestWithParam<Kind> {
 protected:
  // The levels are made once and kept; the spacing they were made with is process-wide, and other
  // fixtures change it.
  void SetUp() override { LevelGenerator::SetSpacing(base().TableOffset, base().DistanceBetweenTable); }

  template <class Check>
  void ForEveryCell(Check check) {
    for (const GeneratedLevel& level : LevelsOf(GetParam())) {
      for (const auto& [x, line] : level.lines) {
        for (int j = 0; j < static_cast<int>(line.size()); ++j) {
          if (!check(level, x, j)) {
            // FAIL returns from this helper only, at the first bad cell; the calling test carries
            // on after it.
            FAIL() << "seed " << level.seed << ", finish " << level.finishLine << ", cell (" << x << "," << j
                   << "), line " << Pattern(line);
          }
        }
      }
    }
  }
  const BaseDataObject& base() const { return GetParam().base; }
};

TEST_P(LevelProperties, LinesAreCompleteAndNumberedInOrder) {
  const int width = GetParam().data.ElementsInLine;
  for (const GeneratedLevel& level : LevelsOf(GetParam())) {
    ASSERT_EQ(level.lines.begin()->first, 0);
    // A short level is over before the first lines of the store run out.
    ASSERT_EQ(level.lines.rbegin()->first,
              std::max(level.finishLine + base().NumberOfLinesAfterFinish, base().ElementsInDictionary - 1));
    ASSERT_EQ(level.lines.size(), level.lines.rbegin()->first + 1u);
  }
  ForEveryCell([&](const GeneratedLevel& level, int x, int j) {
    const LevelLine& line = level.lines.at(x);
    return static_cast<int>(line.size()) == width && line[j]->Id == engine::Vector2Int{x, j} &&
           line[j]->WorldCoordinate == LevelGenerator::ConvertIndexToVector3(x, j, 0) &&
           line[j]->TableTypeForPool == line[j]->TableType;
  });
}

TEST_P(LevelProperties, TablesFormACheckerboardAwayFromSliders) {
  ForEveryCell([](const GeneratedLevel& level, int x, int j) {
    const LevelLine& line = level.lines.at(x);
    return !IsTable(line, j) || IsSlider(line, j) || (x + j) % 2 == 0;
  });
}

TEST_P(LevelProperties, EveryTableHasASafeTableAhead) {
  ForEveryCell([](const GeneratedLevel& level, int x, int j) {
    // The last line has nothing ahead to check.
    if (!IsTable(level.lines.at(x), j) || !level.lines.contains(x + 1)) return true;
    const LevelLine& ahead = level.lines.at(x + 1);
    const bool straight = IsSlider(level.lines.at(x), j) && IsSafeTable(ahead, j);
    return straight || IsSafeTable(ahead, j - 1) || IsSafeTable(ahead, j + 1);
  });
}

// A run is its start, carrying an even count c, and exactly c sliders straight ahead of it.
TEST_P(LevelProperties, SliderRunsAreEvenAndStartOnlyWhereAllowed) {
  const int width = GetParam().data.ElementsInLine;
  const int band = base().PlayerStartPosition + base().MaximumFrontSpawnDistanceBetweenPlayerAndBot + 1;
  ForEveryCell([&](const GeneratedLevel& level, int x, int j) {
    const auto& lines = level.lines;
    // A slider with none directly behind it starts a run. If two runs met in one column, the
    // second start would count as a follower and fail on its non-zero count.
    const bool starts = IsSlider(lines.at(x), j) && !(lines.contains(x - 1) && IsSlider(lines.at(x - 1), j));
    if (!starts) return !IsSlider(lines.at(x), j) || lines.at(x)[j]->SliderCellCount == 0;
    const int count = lines.at(x)[j]->SliderCellCount;
    if (count <= 0 || count % 2 != 0 || j == 2 || j == width - 3 || x <= band || x >= level.finishLine) return false;
    int length = 1;
    while (lines.contains(x + length) && IsSlider(lines.at(x + length), j)) ++length;
    // The length includes the start, so count 4 means 5 sliders. A run may be shorter only where
    // the level ends.
    return length == count + 1 || !lines.contains(x + length);
  });
}

TEST_P(LevelProperties, TheStartIsPlainAndTheFinishIsPlainOnBothSides) {
  const int width = GetParam().data.ElementsInLine;
  ForEveryCell([&](const GeneratedLevel& level, int x, int j) {
    const LevelLine& line = level.lines.at(x);
    if (!IsTable(line, j)) return true;
    if (x <= base().PlayerStartPosition + 1) return line[j]->TableType == TableType::Simple;
    if (x < level.finishLine) return true;
    if (IsSlider(line, j)) return level.lines.contains(x - 1) && IsSlider(level.lines.at(x - 1), j);  // still running
    if (line[j]->TableType != TableType::Simple) return false;
    if (!level.lines.contains(x + 1)) return true;
    const LevelLine& ahead = level.lines.at(x + 1);
    // From the finish on, a table needs both diagonal neighbours ahead; at an edge column only the
    // inner one exists.
    return (j == 0 || IsTable(ahead, j - 1)) && (j == width - 1 || IsTable(ahead, j + 1));
  });
}

// The returned name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(LevelKinds, LevelProperties, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace

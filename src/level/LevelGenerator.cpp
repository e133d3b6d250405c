#include "level/LevelGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Random.h"

namespace {

constexpr std::size_t kHeldBackCells = 32;

// Room for the full list is reserved at first use. Renew never lets it grow past 32, so adding a
// cell does not reallocate.
std::vector<std::shared_ptr<LevelCell>>& HeldBackCells() {
  std::vector<std::shared_ptr<LevelCell>>& cells = LevelGenerator::state().heldBackCells;
  if (cells.capacity() < kHeldBackCells) cells.reserve(kHeldBackCells);
  return cells;
}

// A cell only the store holds is made over in place, which spares the heap a cell per table
// each line; one still held elsewhere (a collapse timer, a revive) keeps its object.
void Renew(std::shared_ptr<LevelCell>& cell, engine::Vector2Int id, const BaseDataObject& config,
           ::TableType kind = TableType::Empty) {
  const engine::Vector3 world =
      LevelGenerator::ConvertIndexToVector3(id, 0, config.TableOffset, config.DistanceBetweenTable);
  // A count of 1 means that the line's own pointer is the sole owner, so nobody else sees the cell
  // change.
  if (cell && cell.use_count() == 1) {
    *cell = LevelCell(id, kind, world);
    return;
  }
  std::shared_ptr<LevelCell> held = std::move(cell);
  std::vector<std::shared_ptr<LevelCell>>& spare = HeldBackCells();
  // Here a count of 1 means that just this list still holds the cell, so it can serve again.
  const auto free = std::find_if(spare.begin(), spare.end(), [](const auto& c) { return c.use_count() == 1; });
  if (free != spare.end()) {
    cell = std::move(*free);
    *cell = LevelCell(id, kind, world);
    // The displaced cell takes the slot just vacated, which keeps the list's length. If there was
    // none, the emptied slot has to go, as it now holds a null pointer.
    if (held) {
      *free = std::move(held);
    } else {
      spare.erase(free);
    }
    return;
  }
  cell = std::make_shared<LevelCell>(id, kind, world);
  if (!held) return;
  // A cell held for good (by a holder that outlived its game) must not keep its place: the
  // longest held gives way, or a full list of them would cost a cell on every line.
  if (spare.size() >= kHeldBackCells) spare.erase(spare.begin());
  spare.push_back(std::move(held));
}

}  // namespace

// The line being generated, with what its rules read.
struct LevelGenerator::Line {
  // References into the store, so a Line is good only while its two lines stay in the map.
  LevelLine& cells;
  const LevelLine& previous;
  int index;  // i
  int width;  // W
  const BaseDataObject& config;
  const LevelData& levelData;
  State& run;  // the slider run and the finish, asked for once a line
  bool sliderUsed = false;

  LevelCell& Cell(int position) const { return *cells[static_cast<std::size_t>(position)]; }
  // Replaces the whole cell, so character, block and slider count go back to their defaults. The
  // position must lie from 0 to width - 1, as it is not checked here.
  void Place(int position, ::TableType kind) const {
    Renew(cells[static_cast<std::size_t>(position)], engine::Vector2Int{index, position}, config, kind);
  }
  bool IsStartLine() const { return index == static_cast<long long>(config.PlayerStartPosition) + 1; }
  // Buffs and custom zones as first targets: only away from the bots' spawn band and before the finish.
  bool InFirstTargetBand() const {
    const long long after =
        static_cast<long long>(config.PlayerStartPosition) + config.MaximumFrontSpawnDistanceBetweenPlayerAndBot + 1;
    return after < index && index < run._finishLine;
  }
  bool InSecondTargetBand() const {
    return static_cast<long long>(config.PlayerStartPosition) + 1 < index && index < run._finishLine;
  }
};

namespace {

int Roll(int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); }

// One percentage roll walks the list; a picked entry leaves the roll as it was.
template <class Item>
const Item* WeightedPick(const std::vector<Item>& items, int Item::*weight, int& roll) {
  // With weights 10 and 20, a roll of 25 fails the first, drops to 15 and picks the second. A roll
  // of 45 picks nothing and leaves 15, which the caller may use on another list.
  for (const Item& item : items) {
    if (roll < item.*weight) return &item;
    roll -= item.*weight;
  }
  return nullptr;
}

bool HoldsTable(const std::shared_ptr<LevelCell>& cell) { return cell && cell->TableType != TableType::Empty; }

// A cell's quotient as an index: truncated toward zero, but float noise just short of a whole
// number (0.7 x 13 / 0.7 = 12.999999) still counts as that number.
int ToIndex(float quotient) {
  constexpr float kNoise = 1e-3f;
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  // Converting NaN, an infinity or a value outside int's range to int is undefined, so these are
  // turned away before the cast.
  if (!std::isfinite(quotient) || std::fabs(quotient) > kLimit) {
    throw std::out_of_range(
        fmt::format("LevelGenerator: {} is no cell index (the position is off any field)", quotient));
  }
  const float nearest = std::round(quotient);
  // 12.9995 lies within 0.001 of 13 and gives 13; 2.4 gives 2 and -0.4 gives 0.
  return static_cast<int>(std::fabs(quotient - nearest) < kNoise ? nearest : std::trunc(quotient));
}

}  // namespace

void LevelGenerator::GenerateLevel(LevelMap& level, int finishLine, const BaseDataObject& config,
                                   const LevelData& levelData) {
  // Comes before any cell is made, because the LevelCell constructor without a coordinate reads
  // the spacing from the state.
  SetSpacing(config.TableOffset, config.DistanceBetweenTable);
  RequireUsable(levelData);
  // Edge tables place their successor at index 1 or width - 2, which needs two cells.
  if (levelData.ElementsInLine < 2) {
    throw std::invalid_argument(fmt::format("LevelGenerator: ElementsInLine is {}, a generated line needs at least 2",
                                            levelData.ElementsInLine));
  }
  if (config.ElementsInDictionary < 2) {
    throw std::invalid_argument(
        fmt::format("LevelGenerator: ElementsInDictionary is {}, a level needs at least 2 lines to slide",
                    config.ElementsInDictionary));
  }
  // The checks are done by now, so a rejected configuration leaves the old level standing. The
  // resets below drop a slider run left from an earlier level.
  level.clear();
  _finishLine() = finishLine;
  _maxSliderCellCount() = 0;
  _linesWithoutSlider() = 0;
  _sliderRunIndex() = -1;
  const int width = levelData.ElementsInLine;
  LevelLine& first = level[0];
  first.reserve(static_cast<std::size_t>(width));
  for (int j = 0; j < width; ++j) {
    first.push_back(
        std::make_shared<LevelCell>(engine::Vector2Int{0, j}, j % 2 == 0 ? TableType::Simple : TableType::Empty));
  }
  for (int i = 1; i < config.ElementsInDictionary; ++i) {
    // Adding an entry to a std::map leaves references to the others valid, so the previous line
    // can be held while the new one is stored.
    Line line{level[i] = EmptyLine(i, width), level[i - 1], i, width, config, levelData, state()};
    Generate(line);
  }
}

void LevelGenerator::GenerateLine(LevelMap& level, int minIndex, int maxIndex, const BaseDataObject& config,
                                  const LevelData& levelData) {
  SetSpacing(config.TableOffset, config.DistanceBetweenTable);
  RequireUsable(levelData);
  RequireSlidable(level, minIndex, maxIndex);
  const int n = maxIndex + 1;
  // The line's node moves to its new key with its cells, so the vector is reused rather than built
  // again.
  UpdateKey(level, minIndex, n);
  LevelLine& cells = level.at(n);
  const int width = static_cast<int>(cells.size());
  // The cells still carry the oldest line's ids and kinds. All must be emptied first, since
  // Generate writes only the positions it fills.
  for (int j = 0; j < width; ++j) Renew(cells[static_cast<std::size_t>(j)], engine::Vector2Int{n, j}, config);
  Line line{cells, level.at(maxIndex), n, width, config, levelData, state()};
  Generate(line);
}

void LevelGenerator::GeneratePreviewLevel(LevelMap& level, const BaseDataObject& config) {
  SetSpacing(config.TableOffset, config.DistanceBetweenTable);
  BuildFromRows(level, config.LevelPreview, "LevelPreview");
}

void LevelGenerator::GenerateTutorialLevel(LevelMap& level, int stage, const BaseDataObject& config) {
  SetSpacing(config.TableOffset, config.DistanceBetweenTable);
  if (stage < 0 || static_cast<std::size_t>(stage) >= config.TutorialStageData.size()) {
    throw std::out_of_range(fmt::format("LevelGenerator: tutorial stage {} does not exist (there are {})", stage,
                                        config.TutorialStageData.size()));
  }
  BuildFromRows(level, config.TutorialStageData[static_cast<std::size_t>(stage)].Level,
                fmt::format("TutorialStageData[{}].Level", stage));
}

void LevelGenerator::SetSpacing(float tableOffset, int distanceBetweenTable) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too. Nothing
  // is stored until both values pass.
  if (!(tableOffset > 0 && std::isfinite(tableOffset)) || distanceBetweenTable <= 0) {
    throw std::invalid_argument(
        fmt::format("LevelGenerator: TableOffset ({}) and DistanceBetweenTable ({}) must be positive", tableOffset,
                    distanceBetweenTable));
  }
  _tableOffset() = tableOffset;
  _distanceBetweenTable() = distanceBetweenTable;
}

engine::Vector3 LevelGenerator::ConvertIndexToVector3(int line, int index, int height) {
  const State& spacing = state();
  return ConvertIndexToVector3({line, index}, height, spacing._tableOffset, spacing._distanceBetweenTable);
}

engine::Vector3 LevelGenerator::ConvertIndexToVector3(engine::Vector2Int id, int height) {
  return ConvertIndexToVector3(id.x, id.y, height);
}

engine::Vector2Int LevelGenerator::ConvertVector3ToIndex(engine::Vector3 position) {
  const State& spacing = state();
  // SetSpacing stores both values together, so testing one is enough to rule out a division by
  // zero.
  if (spacing._distanceBetweenTable <= 0) throw std::logic_error("LevelGenerator: the cell spacing is not set yet");
  return {ToIndex(position.z / static_cast<float>(spacing._distanceBetweenTable)), ToIndex(position.x / spacing._tableOffset)};
}

void LevelGenerator::RequireUsable(const LevelData& levelData) {
  for (const CustomZone& zone : levelData.CustomZoneList) {
    // A negative run would never end and would keep every later line plain.
    if (zone.Id == TableType::Slider && zone.MinimumCellCount < 0) {
      throw std::invalid_argument(fmt::format(
          "LevelGenerator: the slider zone's MinimumCellCount is {}, must not be negative", zone.MinimumCellCount));
    }
  }
}

// Runs before UpdateKey, which changes the store. Each failure throws, so the later tests can rely
// on the earlier ones, such as both iterators being valid when the sizes are compared.
void LevelGenerator::RequireSlidable(const LevelMap& level, int minIndex, int maxIndex) {
  const auto fail = [&](std::string_view reason) {
    throw std::invalid_argument(
        fmt::format("LevelGenerator: cannot slide lines {} ... {}: {}", minIndex, maxIndex, reason));
  };
  // With equal indices, the line to recycle would also be the one to generate from.
  if (minIndex >= maxIndex) fail("the oldest line must come before the newest");
  if (maxIndex == std::numeric_limits<int>::max()) fail("no line index after the newest");
  const auto oldest = level.find(minIndex);
  const auto newest = level.find(maxIndex);
  if (oldest == level.end() || newest == level.end()) fail("both lines must be in the store");
  // UpdateKey would otherwise erase that line.
  if (level.contains(maxIndex + 1)) fail("the store already has the next line");
  // Generate walks both lines with one width, so a shorter previous line would be read past its
  // end.
  if (oldest->second.size() != newest->second.size() || newest->second.size() < 2) {
    fail(fmt::format("the lines have {} and {} cells, need the same number, at least 2", oldest->second.size(),
                     newest->second.size()));
  }
}

LevelLine LevelGenerator::EmptyLine(int line, int width) {
  LevelLine cells;
  cells.reserve(static_cast<std::size_t>(width));
  for (int j = 0; j < width; ++j) cells.push_back(std::make_shared<LevelCell>(engine::Vector2Int{line, j}));
  return cells;
}

void LevelGenerator::Generate(Line& line) {
  // Only the sign matters once it has run out; stopping at 0 keeps it from ever wrapping.
  line.run._linesWithoutSlider = std::max(line.run._linesWithoutSlider - 1, 0);
  for (int a = 0; a < line.width; ++a) {
    const std::shared_ptr<LevelCell>& prev = line.previous[static_cast<std::size_t>(a)];
    if (!HoldsTable(prev)) continue;
    // A run goes straight ahead at its own index instead of branching to the sides. A slider table
    // whose run has used up its count falls through to the ordinary rules.
    if (prev->TableType == TableType::Slider && line.run._maxSliderCellCount > 0 && a == line.run._sliderRunIndex) {
      ContinueSliderRun(line, a);
    } else if (a == 0) {
      line.Place(1, TableType::Simple);
    } else if (a == line.width - 1) {
      // May replace what the table at width - 3 has just put there, even the start of a slider
      // run.
      line.Place(line.width - 2, TableType::Simple);
    } else if (line.IsStartLine()) {
      // Both sides get a plain table, so the first fork is open whichever way is taken.
      line.Place(a - 1, TableType::Simple);
      line.Place(a + 1, TableType::Simple);
    } else {
      GrowFrom(line, a);
    }
  }
  // A run that placed no slider table in this line (its start was overwritten) is dropped.
  if (!line.sliderUsed && line.run._maxSliderCellCount > 0 && line.run._linesWithoutSlider <= 0) line.run._maxSliderCellCount = 0;
}

// The edge cases are handled before this, so a - 1 and a + 1 both exist. A coin toss decides which
// side is filled first; the other may stay empty.
void LevelGenerator::GrowFrom(Line& line, int a) {
  const bool left = Roll(0, 2) == 0;
  FillFirstTarget(line, left ? a - 1 : a + 1);
  FillSecondTarget(line, left ? a + 1 : a - 1);
}

void LevelGenerator::FillFirstTarget(Line& line, int f) {
  LevelCell& cell = line.Cell(f);
  // A safe table is already ahead; an unsafe second target placed here is re-chosen.
  const bool open = cell.TableType == TableType::Empty || static_cast<std::int32_t>(cell.TableType) >= 7;
  if (!open) return;
  const CustomZone* zone = nullptr;
  const ::TableType kind = ChooseFirstTargetKind(line, f, zone);
  cell.TableType = kind;
  // The cell was made with another kind, and this writes to it in place rather than through Place,
  // so the pool's kind has to follow by hand.
  cell.TableTypeForPool = kind;
  // zone stays null unless a custom zone was picked, so a buff or a plain table starts no run.
  if (zone && zone->Id == TableType::Slider) StartSliderRun(line, cell, f, *zone);
}

::TableType LevelGenerator::ChooseFirstTargetKind(const Line& line, int f, const CustomZone*& zone) {
  if (!line.InFirstTargetBand()) return TableType::Simple;
  int roll = Roll(0, 100);
  const Buff* buff = WeightedPick(line.levelData.BuffList, &Buff::AppearChance, roll);
  // An entry whose kind is Simple counts as no buff, and the choice goes on to the zones.
  if (buff && buff->Id != TableType::Simple) return buff->Id;
  // Bars every custom zone, not just sliders, at index 2 and width - 3 (2 and 4 at width 7),
  // during a run and in the pause after one.
  if (f == 2 || line.run._maxSliderCellCount != 0 || f == line.width - 3 || line.run._linesWithoutSlider > 0) return TableType::Simple;
  // A fresh roll, so the zones' chances do not depend on what the buffs left over.
  roll = Roll(0, 100);
  zone = WeightedPick(line.levelData.CustomZoneList, &CustomZone::AppearChance, roll);
  return zone ? zone->Id : TableType::Simple;
}

void LevelGenerator::StartSliderRun(Line& line, LevelCell& cell, int f, const CustomZone& zone) {
  int count = Roll(zone.MinimumCellCount, zone.MaximumCellCount);
  if (count > 0 && count % 2 != 0) --count;  // even, so the checkerboard resumes after the run
  line.run._maxSliderCellCount = count;
  line.run._sliderRunIndex = f;
  cell.SliderCellCount = count;
  line.sliderUsed = true;
}

void LevelGenerator::ContinueSliderRun(Line& line, int a) {
  // The run's last cell starts the pause. With CellsCountBeforeNextSlider 3, the next lines bring
  // it to 2, 1 and 0, so a new run may start in the third. A negative setting counts as 0.
  if (--line.run._maxSliderCellCount <= 0) line.run._linesWithoutSlider = std::max(line.levelData.CellsCountBeforeNextSlider, 0);
  line.Place(a, TableType::Slider);
  line.sliderUsed = true;
}

void LevelGenerator::FillSecondTarget(Line& line, int g) {
  // Whatever a neighbouring table has placed here stays.
  if (line.Cell(g).TableType != TableType::Empty) return;
  const int roll = Roll(0, 100);
  // A chance of 30 fills the cell on rolls 0 to 29. Past the finish line it is filled whatever the
  // roll.
  if (roll >= line.levelData.ChanceOfSecondTableAppear && line.index <= line.run._finishLine) return;
  line.Place(g, ChooseSecondTargetKind(line));
}

// One roll serves both lists in turn: an unsafe zone picked after a buff replaces it.
::TableType LevelGenerator::ChooseSecondTargetKind(const Line& line) {
  if (!line.InSecondTargetBand()) return TableType::Simple;
  int roll = Roll(0, 100);
  const Buff* buff = WeightedPick(line.levelData.BuffList, &Buff::SecondAppearChance, roll);
  ::TableType kind = buff ? buff->Id : TableType::Simple;
  // With one buff at 30 and one zone at 20: roll 25 keeps the buff, 5 picks the buff and then the
  // zone over it, 40 drops to 10 and picks the zone, and 60 drops to 30 and stays Simple.
  if (const UnsafeZone* zone = WeightedPick(line.levelData.UnsafeZoneList, &UnsafeZone::SecondAppearChance, roll)) {
    kind = zone->Id;
  }
  return kind;
}

void LevelGenerator::BuildFromRows(LevelMap& level, const std::vector<LevelRow>& rows, std::string_view source) {
  // Built aside and swapped in at the end, so a bad value in a late row leaves the caller's level
  // as it was.
  LevelMap built;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::vector<int>& row = rows[k].Row;
    LevelLine& cells = built[static_cast<int>(k)];
    // Each line takes its own row's length; the rows need not be equally wide.
    cells.reserve(row.size());
    for (std::size_t j = 0; j < row.size(); ++j) {
      // Rows store the kind plus 1: 0 is water ... 9 a trap.
      if (row[j] < 0 || row[j] > 9) {
        throw std::invalid_argument(
            fmt::format("LevelGenerator: {}[{}].Row[{}] is {}, must be from 0 to 9", source, k, j, row[j]));
      }
      cells.push_back(std::make_shared<LevelCell>(engine::Vector2Int{static_cast<int>(k), static_cast<int>(j)},
                                                  static_cast<::TableType>(row[j] - 1)));
    }
  }
  level.swap(built);
}

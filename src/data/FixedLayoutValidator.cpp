/*
 * Checks the tutorial stages and the preview level against the rest of the configuration, throwing
 * ConfigError at the first breach. Check walks the stages in list order, then the preview. For
 * both, CheckRows runs first, because later steps count on at least two lines with entries in
 * range. Row entries hold a table kind plus 1, with 0 for water; in a cell, x is the line and y
 * the position in it.
 */
#include "data/FixedLayoutValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "data/BaseDataObject.h"
#include "data/ConfigError.h"

namespace {

// Entries are shifted up by one to leave 0 for water, so the highest one allowed is Trap's kind
// plus 1.
constexpr int kMaxRowEntry = static_cast<int>(TableType::Trap) + 1;

int Number(auto value) { return static_cast<int>(value); }

bool IsBuff(TableType type) { return type >= TableType::Buf1 && type <= TableType::Buf4; }
bool IsSafeEntry(int entry) { return entry >= 1 && entry <= Number(TableType::Money) + 1; }

std::string Cell(engine::Vector2Int cell) { return fmt::format("({}, {})", cell.x, cell.y); }

}  // namespace

void FixedLayoutValidator::Check(const BaseDataObject& data, std::string_view sourceName) {
  const FixedLayoutValidator validator(data, sourceName);
  for (std::size_t s = 0; s < data.TutorialStageData.size(); ++s) {
    validator.CheckTutorialStage(data.TutorialStageData[s], fmt::format("TutorialStageData[{}]", s));
  }
  validator.CheckPreview();
}

// Callers build the path and reason before the condition is tested, so those arguments must be
// valid to evaluate even when the check passes.
void FixedLayoutValidator::Require(bool condition, std::string_view path, std::string_view reason) const {
  if (!condition) throw ConfigError(fmt::format("{}: {}: {}", source_, path, reason));
}

void FixedLayoutValidator::CheckTutorialStage(const TutorialStageData& stage, const std::string& path) const {
  CheckRows(stage.Level, path + ".Level");
  RequireSafeTable(stage.Level, stage.PlayerStartPosition, path + ".PlayerStartPosition");
  CheckCheckPoints(stage, path);
  CheckTutorialBots(stage, path);
  CheckRecordsForRows(stage.Level, path + ".Level");
}

// Check points are reached in order on the way to the last line, which ends the stage only when
// no check point sits on it.
void FixedLayoutValidator::CheckCheckPoints(const TutorialStageData& stage, const std::string& path) const {
  int previousLine = stage.PlayerStartPosition.x;
  const int lastLine = Number(stage.Level.size()) - 1;
  for (std::size_t i = 0; i < stage.CheckPoint.size(); ++i) {
    const TutorialCheckPoint& checkPoint = stage.CheckPoint[i];
    const std::string checkPath = fmt::format("{}.CheckPoint[{}]", path, i);
    Require(
        checkPoint.StartingLine > previousLine && checkPoint.StartingLine < lastLine, checkPath + ".StartingLine",
        fmt::format("is {}, must lie after the start or the previous check point ({}) and before the last line ({})",
                    checkPoint.StartingLine, previousLine, lastLine));
    // Raising the bound keeps the lines strictly increasing, which also refuses two check points
    // on one line.
    previousLine = checkPoint.StartingLine;
    CheckCheckPointText(checkPoint, checkPath);
  }
}

// The panel takes a buff's texts from position (kind - 2) of BuffList, a table's from
// UnsafeZoneDictionary and an enemy's from the check point itself.
void FixedLayoutValidator::CheckCheckPointText(const TutorialCheckPoint& checkPoint, const std::string& path) const {
  const TableType kind = checkPoint.TableType;
  const bool table = kind == TableType::Slider || kind == TableType::Destroyable || kind == TableType::Trap;
  Require(table || IsBuff(kind) || kind == TableType::InfoWindow, path + ".TableType",
          "must be Slider, a buff (2 to 5), Destroyable, Trap or InfoWindow (-100)");
  Require(checkPoint.EnemyType >= 0, path + ".EnemyType", "must not be negative");
  // Every level kind must be able to explain the check point, not just the first; InfoWindow needs
  // no record here.
  for (std::size_t i = 0; i < data_.LevelDatasList.size(); ++i) {
    const LevelData& level = data_.LevelDatasList[i];
    if (table) {
      Require(level.UnsafeZoneDictionary.contains(kind), path + ".TableType",
              fmt::format("LevelDatasList[{}].UnsafeZoneList has no entry of kind {} to explain it", i, Number(kind)));
    }
    if (IsBuff(kind)) {
      // Kind 4 gives position 2, so BuffList[2] must hold the buff with Id 4. IsBuff has ruled out
      // lower kinds, so the subtraction cannot wrap.
      const std::size_t position = Number(kind) - 2;
      // The size test comes first to keep the index in range. The buff standing elsewhere in the
      // list is not enough, since its texts are taken by position.
      Require(position < level.BuffList.size() && level.BuffList[position].Id == kind, path + ".TableType",
              fmt::format("LevelDatasList[{}].BuffList[{}] must be the buff of kind {} to explain it", i, position,
                          Number(kind)));
    }
  }
}

void FixedLayoutValidator::CheckTutorialBots(const TutorialStageData& stage, const std::string& path) const {
  for (std::size_t b = 0; b < stage.Bots.size(); ++b) {
    const BotTutorialPath& bot = stage.Bots[b];
    const std::string botPath = fmt::format("{}.Bots[{}]", path, b);
    Require(bot.Level >= 1, botPath + ".Level", "must be at least 1");
    // The emptiness test must come first, because front() on an empty vector is undefined.
    Require(!bot.DelayAfterMove.empty() && bot.DelayAfterMove.front() >= 0, botPath + ".DelayAfterMove",
            "needs a first delay that is not negative");
    // The value is a line index, not a cell: a stage of eight lines accepts 0 to 7.
    Require(bot.StartMovingWhenPlayerOnCell >= 0 && bot.StartMovingWhenPlayerOnCell < Number(stage.Level.size()),
            botPath + ".StartMovingWhenPlayerOnCell", "must be a line of the stage");
    Require(!bot.Path.empty(), botPath + ".Path", "needs at least the start cell");
    for (std::size_t k = 0; k < bot.Path.size(); ++k) {
      const std::string cellPath = fmt::format("{}.Path[{}]", botPath, k);
      // Bots may stand on unsafe tables, so unlike the player's start this refuses just water and
      // cells outside the rows.
      const std::optional<int> entry = RowEntry(stage.Level, bot.Path[k]);
      Require(entry.has_value() && *entry != 0, cellPath,
              fmt::format("{} is no table of the stage", Cell(bot.Path[k])));
      if (k == 0) continue;
      const engine::Vector2Int step = bot.Path[k] - bot.Path[k - 1];
      // A jump goes exactly one line ahead and at most one position sideways: from (2, 1) a bot
      // may reach (3, 0), (3, 1) or (3, 2).
      Require(step.x == 1 && std::abs(step.y) <= 1, cellPath,
              fmt::format("{} is not one jump ahead of {}", Cell(bot.Path[k]), Cell(bot.Path[k - 1])));
    }
  }
}

// Buff tables need their buff and collapsing tables their timing in whichever level kind is current.
void FixedLayoutValidator::CheckRecordsForRows(const std::vector<LevelRow>& rows, const std::string& path) const {
  for (std::size_t line = 0; line < rows.size(); ++line) {
    for (std::size_t j = 0; j < rows[line].Row.size(); ++j) {
      // Undoes the shift of the stored entry: 3 becomes kind 2, the first buff, while water
      // becomes -1 and is no buff.
      const auto kind = static_cast<TableType>(rows[line].Row[j] - 1);
      for (std::size_t i = 0; i < data_.LevelDatasList.size(); ++i) {
        const LevelData& level = data_.LevelDatasList[i];
        const std::string cellPath = fmt::format("{}[{}].Row[{}]", path, line, j);
        Require(!IsBuff(kind) || level.BuffDictionary.contains(kind), cellPath,
                fmt::format("LevelDatasList[{}].BuffList has no buff of kind {}", i, Number(kind)));
        Require(kind != TableType::Destroyable || level.UnsafeZoneDictionary.contains(kind), cellPath,
                fmt::format("LevelDatasList[{}].UnsafeZoneList has no entry of kind {}", i, Number(kind)));
      }
    }
  }
}

void FixedLayoutValidator::CheckPreview() const {
  // Must run first: it guarantees the lines that back() and size() - 1 below rely on.
  CheckRows(data_.LevelPreview, "LevelPreview");
  RequireSafeTable(data_.LevelPreview, data_.LevelPreviewBotStartPosition, "LevelPreviewBotStartPosition");
  const std::vector<int>& last = data_.LevelPreview.back().Row;
  // Preview bots head for the first table of the last line that is neither coin nor unsafe.
  Require(std::any_of(last.begin(), last.end(), [](int entry) { return entry >= 1 && entry <= 6; }),
          fmt::format("LevelPreview[{}]", data_.LevelPreview.size() - 1),
          "needs a table of kind 0 to 5 for the bots to head for");
}

// Fixed layouts are shown with their first line's width, while bots and sliders scan lines as wide
// as the generated ones: every line must have that width.
void FixedLayoutValidator::CheckRows(const std::vector<LevelRow>& rows, const std::string& path) const {
  Require(rows.size() >= 2, path, "needs at least two lines");
  // Needs at least one level kind to be present, since front() on an empty list is undefined.
  const auto width = static_cast<std::size_t>(data_.LevelDatasList.front().ElementsInLine);
  for (std::size_t line = 0; line < rows.size(); ++line) {
    const std::string rowPath = fmt::format("{}[{}].Row", path, line);
    // Tested before the entries, because the loop below indexes up to width and would read past
    // the end of a shorter row.
    Require(rows[line].Row.size() == width, rowPath,
            fmt::format("has {} positions, must have ElementsInLine ({})", rows[line].Row.size(), width));
    for (std::size_t j = 0; j < width; ++j) {
      Require(rows[line].Row[j] >= 0 && rows[line].Row[j] <= kMaxRowEntry, fmt::format("{}[{}]", rowPath, j),
              fmt::format("is {}, must be from 0 (water) to {}", rows[line].Row[j], kMaxRowEntry));
    }
  }
}

void FixedLayoutValidator::RequireSafeTable(const std::vector<LevelRow>& rows, engine::Vector2Int cell,
                                            const std::string& path) const {
  const std::optional<int> entry = RowEntry(rows, cell);
  Require(entry.has_value() && IsSafeEntry(*entry), path, fmt::format("{} is no safe table", Cell(cell)));
}

std::optional<int> FixedLayoutValidator::RowEntry(const std::vector<LevelRow>& rows, engine::Vector2Int cell) {
  // x is tested against the number of lines before it picks one, then y against that line's own
  // length.
  if (cell.x < 0 || cell.x >= Number(rows.size())) return std::nullopt;
  const std::vector<int>& row = rows[cell.x].Row;
  if (cell.y < 0 || cell.y >= Number(row.size())) return std::nullopt;
  return row[cell.y];
}

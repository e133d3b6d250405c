/*
 * Generates one level from a seed and writes it as text, JSON or a PNG map. Run loads and checks
 * the configuration, seeds the random source, has Generate build the level, and then calls the
 * writer for the chosen format. Generate works on the level and indices reached through
 * LevelManager and copies each line into lines_, since only a window of lines exists at a time.
 * The writers read lines_ but also ask LevelManager for the finish line, so they depend on
 * Generate having run first.
 */
#include "app/LevelCommand.h"

#include <fmt/format.h>

#include <ostream>
#include <random>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/LevelMapImage.h"
#include "app/PngFile.h"
#include "assets/BuiltInConfig.h"
#include "data/BaseDataObject.h"
#include "data/ConfigError.h"
#include "data/ConfigValidator.h"
#include "engine/core/Random.h"
#include "level/LevelGenerator.h"
#include "level/LevelManager.h"

namespace {

constexpr std::string_view kBuiltInName = "data";

// Two draws make one 64-bit seed, one for the upper half and one for the lower. The cast comes
// before the shift because shifting a 32-bit value by 32 is undefined.
std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

const char* KindName(LevelType kind) { return kind == LevelType::Bonus ? "Bonus" : "Standart"; }

// A run's first table is marked apart from the rest of it.
char Glyph(TableType kind, int sliderCellCount) {
  // Three slider cells with the counts 3, 0 and 0 come out as S, | and |. Kinds without a case of
  // their own are drawn as water.
  switch (kind) {
    case TableType::Simple: return 'o';
    case TableType::Slider: return sliderCellCount > 0 ? 'S' : '|';
    case TableType::Buf1: return '1';
    case TableType::Buf2: return '2';
    case TableType::Buf3: return '3';
    case TableType::Buf4: return '4';
    case TableType::Money: return '$';
    case TableType::Destroyable: return 'x';
    case TableType::Trap: return '^';
    default: return '.';
  }
}

// Gives the fallback both when the kind has no record and when its record has an empty name.
template <class Record>
std::string NameIn(const std::map<TableType, Record>& records, TableType kind, std::string_view fallback) {
  const auto found = records.find(kind);
  return found != records.end() && !found->second.Name.empty() ? found->second.Name : std::string(fallback);
}

}  // namespace

// The streams are kept as references and must outlive the command.
LevelCommand::LevelCommand(LevelOptions options, std::ostream& standardOutput, std::ostream& standardError)
    : options_(std::move(options)), out_(standardOutput), err_(standardError) {}

int LevelCommand::Run() {
  try {
    const BaseDataObject config = LoadConfiguration();
    // A configuration without this kind makes at() throw, which ends in exit code 2 like other
    // configuration errors.
    const LevelData& levelData = config.LevelDatasDictionary.at(options_.kind);
    seed_ = options_.seed ? *options_.seed : FreshSeed();
    // Must come before Generate, whose first step already draws a number. seed_ keeps the value so
    // that the output can name it, even when it was a fresh one.
    engine::Random::Seed(seed_);
    Generate(config, levelData);
    if (options_.format == LevelOptions::Format::Png) {
      try {
        // Has a handler of its own because a picture that cannot be written is exit code 1, while
        // the outer handler returns 2.
        WritePng(config);
      } catch (const std::exception& error) {
        err_ << "dicehop: level: " << error.what() << '\n';
        return 1;
      }
    } else if (options_.format == LevelOptions::Format::Json) {
      out_ << ToJson(config).dump() << '\n';
    } else {
      PrintText(config, levelData);
    }
  } catch (const std::exception& error) {
    err_ << "dicehop: level: " << error.what() << '\n';
    return 2;
  }
  // Buffered output may fail only when it is flushed, so the stream is tested after the flush and
  // not before.
  out_.flush();
  if (!out_) {
    err_ << "dicehop: level: the level could not be written\n";
    return 1;
  }
  return 0;
}

// Checked as the game checks it at start-up, so the level is one the game would play.
BaseDataObject LevelCommand::LoadConfiguration() const {
  const bool builtIn = options_.configPath.empty();
  BaseDataObject config =
      builtIn ? BaseDataObject::Parse(BuiltInConfigText(), kBuiltInName) : BaseDataObject::Load(options_.configPath);
  ConfigValidator::Check(config, builtIn ? kBuiltInName : std::string_view(options_.configPath));
  return config;
}

// The game's steps: draw the finish, build the first lines, then slide the window one line at a
// time until the last line exists; the lines that slide out are kept for printing.
void LevelCommand::Generate(const BaseDataObject& config, const LevelData& levelData) {
  // The finish is drawn before the lines because GenerateLevel needs it. The order of draws
  // matters too: an extra draw or a swap would give a different level for the same seed.
  LevelManager::FinishLine() = engine::Random::Range(levelData.MinimumLevelLength, levelData.MaximumLevelLength);
  LevelGenerator::GenerateLevel(LevelManager::Level(), LevelManager::FinishLine(), config, levelData);
  LevelManager::ElementsInLine() = static_cast<int>(LevelManager::Level().at(0).size());
  LevelManager::MinIndexInLevel() = 0;
  LevelManager::MaxIndexInLevel() = config.ElementsInDictionary - 1;
  lines_.clear();
  while (LevelManager::MaxIndexInLevel() < LevelManager::FinishLine() + config.NumberOfLinesAfterFinish) {
    // Copied before GenerateLine moves the window on, as this is the line about to slide out.
    Record(LevelManager::MinIndexInLevel());
    LevelGenerator::GenerateLine(LevelManager::Level(), LevelManager::MinIndexInLevel(), LevelManager::MaxIndexInLevel(),
                                 config, levelData);
    // Both indices move together, so the window keeps its width.
    ++LevelManager::MinIndexInLevel();
    ++LevelManager::MaxIndexInLevel();
  }
  for (const auto& [x, line] : LevelManager::Level()) Record(x);
}

// Copies the values out of the cells instead of keeping the cells, which do not stay in the level.
// The two vectors grow in step, and Row relies on that when it reads both with one index.
void LevelCommand::Record(int x) {
  PrintedLine printed{x, {}, {}};
  for (const auto& cell : LevelManager::Level().at(x)) {
    printed.cells.push_back(cell->TableType);
    printed.slider.push_back(cell->SliderCellCount);
  }
  lines_.push_back(std::move(printed));
}

// In the order a reader expects, not sorted by key.
nlohmann::ordered_json LevelCommand::ToJson(const BaseDataObject& config) const {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const PrintedLine& line : lines_) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    // Written as the number of the table kind, not as the letter used in the text output.
    for (const TableType kind : line.cells) cells.push_back(static_cast<int>(kind));
    // A braced list made up of pairs that start with a string becomes a JSON object, here with one
    // entry per field.
    lines.push_back({{"x", line.x}, {"cells", std::move(cells)}, {"slider", line.slider}});
  }
  return {{"seed", seed_},
          {"kind", KindName(options_.kind)},
          {"PlayerStartPosition", config.PlayerStartPosition},
          {"FinishLine", LevelManager::FinishLine()},
          {"ElementsInLine", LevelManager::ElementsInLine()},
          {"lines", std::move(lines)}};
}

void LevelCommand::PrintText(const BaseDataObject& config, const LevelData& levelData) const {
  out_ << fmt::format("{} level, seed {} (--seed {} makes it again): {} lines of {} positions, start on line {} (P), "
                      "finish on line {} (F)\n",
                      KindName(options_.kind), seed_, seed_, lines_.size(), LevelManager::ElementsInLine(),
                      config.PlayerStartPosition, LevelManager::FinishLine())
       << Legend(levelData) << '\n';
  for (const PrintedLine& line : lines_) out_ << Row(line, config) << '\n';
}

void LevelCommand::WritePng(const BaseDataObject& config) const {
  std::vector<std::vector<TableType>> rows;
  for (const PrintedLine& line : lines_) rows.push_back(line.cells);
  // The map counts rows from 0, so line numbers are shifted by the first recorded line. This
  // relies on lines_ being in rising order without gaps.
  const int first = lines_.empty() ? 0 : lines_.front().x;
  const LevelMapImage map(rows, config.PlayerStartPosition - first, LevelManager::FinishLine() - first);
  // Throws when the file cannot be written, so the message below appears only for a finished
  // picture.
  PngFile::Write(options_.outPath, map.width(), map.height(), map.pixels());
  out_ << fmt::format("{} level, seed {} (--seed {} makes it again): {} lines drawn to {}\n", KindName(options_.kind),
                      seed_, seed_, lines_.size(), options_.outPath);
}

std::string LevelCommand::Legend(const LevelData& levelData) const {
  std::string legend = "legend: . water  o plain  S slider run start  | slider";
  // Money is listed with the buffs because its name, too, is looked up in BuffDictionary.
  const TableType buffs[] = {TableType::Buf1, TableType::Buf2, TableType::Buf3, TableType::Buf4, TableType::Money};
  for (const TableType kind : buffs) {
    legend += fmt::format("  {} {}", Glyph(kind, 0), NameIn(levelData.BuffDictionary, kind, "buff"));
  }
  for (const TableType kind : {TableType::Destroyable, TableType::Trap}) {
    legend += fmt::format("  {} {}", Glyph(kind, 0), NameIn(levelData.UnsafeZoneDictionary, kind, "unsafe"));
  }
  return legend;
}

std::string LevelCommand::Row(const PrintedLine& line, const BaseDataObject& config) const {
  const char mark = line.x == config.PlayerStartPosition ? 'P' : line.x == LevelManager::FinishLine() ? 'F' : ' ';
  std::string row = fmt::format("{:4} {} ", line.x, mark);
  for (std::size_t j = 0; j < line.cells.size(); ++j) {
    row += ' ';
    row += Glyph(line.cells[j], line.slider[j]);
  }
  return row;
}

/*
 * Carries one level's outcome to a CSV line and back, holding times as whole frames and writing
 * them as seconds. The header, CsvRow and FromCsvRow share one column order, so a new column has
 * to change all three and kColumns.
 */
#include "app/simulate/LevelResult.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "app/headless/ScriptRunner.h"

namespace {

constexpr double kUnavoidableGapSeconds = 0.3;
constexpr std::size_t kColumns = 15;

std::string Seconds(long long frames) {
  return fmt::format("{:.2f}", static_cast<double>(frames) * ScriptRunner::kFixedFrameSeconds);
}

template <class Number>
bool Read(const std::string& text, Number& value) {
  // The whole field must be a number: "12x" and an empty field both fail.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

double LevelResult::seconds() const { return static_cast<double>(frames) * ScriptRunner::kFixedFrameSeconds; }

bool LevelResult::Unavoidable() const {
  // Matches the cause by its exact text, so rewording it where it is set would change this answer.
  if (cause == "landed on a stronger die (forced)") return true;
  // Without a recorded gap this is false; a gap of exactly the limit is not below it.
  return killerGapFrames && static_cast<double>(*killerGapFrames) * ScriptRunner::kFixedFrameSeconds <
                                kUnavoidableGapSeconds;
}

const char* LevelResult::CsvHeader() {
  return "seed,player,game,location,level,kind,model,result,cause,seconds,taps,kills,crystals,strongest_bot,"
         "killer_gap_seconds";
}

// No field holds a comma or a quote, so none needs quoting.
std::string LevelResult::CsvRow() const {
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", seed, player, game, location, level, kind, model,
                     result, cause, Seconds(frames), taps, kills, crystals, strongestBot,
                     killerGapFrames ? Seconds(*killerGapFrames) : "");
}

std::optional<LevelResult> LevelResult::FromCsvRow(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  // getline yields no empty last field, yet a row without a killer gap ends in a comma; this
  // restores the fifteenth column.
  if (!row.empty() && row.back() == ',') fields.emplace_back();
  if (fields.size() != kColumns) return std::nullopt;
  LevelResult result;
  double seconds = 0;
  bool read = Read(fields[0], result.seed) && Read(fields[1], result.player) && Read(fields[2], result.game) &&
              Read(fields[3], result.location) && Read(fields[4], result.level) && Read(fields[9], seconds) &&
              Read(fields[10], result.taps) && Read(fields[11], result.kills) && Read(fields[12], result.crystals);
  if (!read) return std::nullopt;
  result.kind = fields[5];
  result.model = fields[6];
  result.result = fields[7];
  result.cause = fields[8];
  // Two decimals are off by up to 0.005 seconds; rounding recovers the exact frame as long as one
  // lasts over 0.01 seconds.
  result.frames = std::llround(seconds / ScriptRunner::kFixedFrameSeconds);
  result.strongestBot = fields[13];
  // An empty field leaves the gap unset, which differs from a gap of 0.
  if (double gap = 0; !fields[14].empty()) {
    if (!Read(fields[14], gap)) return std::nullopt;
    result.killerGapFrames = std::llround(gap / ScriptRunner::kFixedFrameSeconds);
  }
  return result;
}

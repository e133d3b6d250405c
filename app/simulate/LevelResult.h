#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One simulated level: a row of the simulator's CSV.
struct LevelResult {
  std::uint64_t seed = 0;
  int player = 0;
  int game = 0;           // the player's n-th level, from 0
  int location = 0;
  int level = 0;          // the level number at that location, from 1
  std::string kind;       // "Standart" or "Bonus"
  std::string model;
  std::string result;     // "win", "lose" or "timeout"
  std::string cause;      // why the player died; empty otherwise
  long long frames = 0;   // game time in fixed frames
  int taps = 0;
  int kills = 0;
  int crystals = 0;       // earned in the level
  std::string strongestBot;  // the highest tier met, "" when none came
  std::optional<long long> killerGapFrames;  // from the player's landing to the killer's

  double seconds() const;
  // Whether the player could not have helped it: a bot that landed on it faster than anyone
  // reacts, or a forced landing (spring, slider exit) onto a stronger die.
  bool Unavoidable() const;

  static const char* CsvHeader();
  std::string CsvRow() const;
  // Reads back a row CsvRow wrote; nullopt for anything else.
  static std::optional<LevelResult> FromCsvRow(const std::string& row);
};

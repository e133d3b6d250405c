#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "data/PlayerPrefsDataObject.h"

// Whole-game runs over a data folder of their own, each run in a game session of its own, with
// the bus emptied before and after each test.
class HeadlessGameTest : public ::testing::Test {
 public:
  // What one run left behind.
  struct GameRun {
    int exitCode = 0;
    std::string errors;                  // standard error; empty for a launched process
    std::vector<nlohmann::json> events;  // trace entries, in emission order
    std::vector<nlohmann::json> states;  // the snapshots the script's "state" lines wrote

    // Null when the script took none.
    nlohmann::json LastState() const { return states.empty() ? nlohmann::json() : states.back(); }
  };

  // "tap SIDE" lines, each given ten frames to land.
  static std::string Taps(const std::vector<const char*>& sides);
  // Six right-left pairs: far enough up the zigzag field to reach its finish.
  static std::string Zigzag();

 protected:
  void SetUp() override;
  void TearDown() override;

  // Empties the bus and the test's own resource and data stores, so that the next read comes
  // from the saved files.
  static void Forget();

  std::filesystem::path DataDir() const { return folder_ / "data"; }
  // The data folder, with the zigzag field once it is written, the built-in configuration before.
  void Configure();

  // Loads the save as the game loads it, lets `change` alter the records, writes them back and
  // forgets. False when the write failed.
  [[nodiscard]] bool SaveChanged(const std::function<void()>& change);
  // The same, with the tutorial behind the player; `alsoChange` may alter the player's record more.
  [[nodiscard]] bool SaveTutorialDone(const std::function<void(PlayerPrefsDataObject&)>& alsoChange = {});
  // The player's record as the next launch reads it; the data store stays loaded.
  const PlayerPrefsDataObject& LoadSaved();

  // The shipped configuration made predictable, as data.json, used by every later run: every
  // table has both diagonals ahead and nothing special, so a zigzag always lands and two hops
  // left always fall into the water; one bot that never moves; the finish eleven lines up.
  void WriteZigzagConfig();

  // `dicehop headless` in this process, the script read from a string. The fixture sets the
  // script, state, trace, data folder and configuration; the rest of `options` is the caller's.
  GameRun RunInProcess(const std::string& script, HeadlessOptions options = {});
  // Options for RunInProcess whose runs draw the same levels every time.
  static HeadlessOptions WithSeed(std::uint64_t seed);
  // `dicehop headless` as a process of its own, as a restart of the game would be, with
  // `extraArguments` after the ones the fixture sets.
  GameRun Launch(const std::string& script, const std::vector<std::string>& extraArguments = {});

  // The names of the events among `names`, in emission order.
  static std::vector<std::string> Only(const std::vector<nlohmann::json>& events, const std::vector<std::string>& names);

 private:
  static std::vector<nlohmann::json> JsonLines(std::istream& lines);
  std::filesystem::path TracePath() const { return folder_ / "trace.jsonl"; }

  std::filesystem::path folder_;
  std::optional<std::filesystem::path> configPath_;
};

/*
 * Gives each test a temporary folder, prepares saves in it through DataManager, runs the game
 * in-process or as a child process, and parses the trace and snapshots into a GameRun. Preparation
 * and runs meet through files: SaveChanged writes the save and forgets it, a run loads and may
 * rewrite it, and LoadSaved reads it back. WriteZigzagConfig sets configPath_, which later saves
 * and runs both use, so call it before them.
 */
#include "HeadlessGameTest.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "Subprocess.h"
#include "app/headless/HeadlessRunner.h"
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "game/level/ZigzagConfig.h"

std::string HeadlessGameTest::Taps(const std::vector<const char*>& sides) {
  std::string script;
  for (const char* side : sides) script += std::string("tap ") + side + "\nframes 10\n";
  return script;
}

std::string HeadlessGameTest::Zigzag() {
  std::vector<const char*> sides;
  for (int i = 0; i < 6; ++i) sides.insert(sides.end(), {"right", "left"});
  return Taps(sides);
}

void HeadlessGameTest::SetUp() {
  const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  // The random suffix keeps tests running at the same time in separate processes out of each
  // other's folders.
  folder_ = std::filesystem::temp_directory_path() / ("dicehop-" + suite + "-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(DataDir());
  GEMP::ClearAllEvents();
}

void HeadlessGameTest::TearDown() {
  GEMP::ClearAllEvents();
  std::filesystem::remove_all(folder_);
}

void HeadlessGameTest::Forget() {
  GEMP::ClearAllEvents();
  ResourceManager::Reset();
  DataManager::Reset();
}

void HeadlessGameTest::Configure() { DataManager::Configure({DataDir(), "test-device", configPath_}); }

bool HeadlessGameTest::SaveChanged(const std::function<void()>& change) {
  Configure();
  // Loading comes before the change, so that `change` edits the stored records and may read the
  // base data.
  DataManager::EnsureLoaded();
  change();
  const bool saved = DataManager::SavePlayerData();
  // Runs after a failed write too, so the altered records do not linger in memory; the result is
  // taken first for that reason.
  Forget();
  return saved;
}

bool HeadlessGameTest::SaveTutorialDone(const std::function<void(PlayerPrefsDataObject&)>& alsoChange) {
  return SaveChanged([&alsoChange] {
    PlayerPrefsDataObject& player = DataManager::PlayerData();
    // The stage count is one past the last index: with 5 stages, numbered 0 to 4, the player is
    // put at 5.
    player.TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    // Called last, so it can override the stage set above. The default is an empty function, which
    // would throw if called.
    if (alsoChange) alsoChange(player);
  });
}

const PlayerPrefsDataObject& HeadlessGameTest::LoadSaved() {
  // Without this, records still in memory could be returned instead of what the run wrote to disk.
  Forget();
  Configure();
  DataManager::EnsureLoaded();
  return DataManager::PlayerData();
}

void HeadlessGameTest::WriteZigzagConfig() {
  const nlohmann::json config = ZigzagConfig(14);
  configPath_ = folder_ / "data.json";
  std::ofstream(*configPath_) << config.dump();
}

HeadlessGameTest::GameRun HeadlessGameTest::RunInProcess(const std::string& script, HeadlessOptions options) {
  options.scriptPath = "-";
  options.statePath = "-";
  options.tracePath = TracePath().string();
  options.dataDir = DataDir().string();
  if (configPath_) options.configPath = configPath_->string();
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  GameRun run;
  // The runner is a temporary, destroyed at the end of this statement and so before the trace file
  // is opened for reading.
  run.exitCode = HeadlessRunner(options, in, out, err).Run();
  run.errors = err.str();
  std::ifstream trace(TracePath());
  run.events = JsonLines(trace);
  std::istringstream states(out.str());
  run.states = JsonLines(states);
  return run;
}

HeadlessOptions HeadlessGameTest::WithSeed(std::uint64_t seed) {
  HeadlessOptions options;
  options.seed = seed;
  return options;
}

HeadlessGameTest::GameRun HeadlessGameTest::Launch(const std::string& script,
                                                   const std::vector<std::string>& extraArguments) {
  const std::filesystem::path scriptPath = folder_ / "script.txt";
  const std::filesystem::path statePath = folder_ / "state.jsonl";
  std::ofstream(scriptPath) << script;
  std::vector<std::string> argv{DicehopExecutable(), "headless", "--script", scriptPath.string(), "--state",
                                statePath.string(),  "--trace",  TracePath().string(), "--data-dir", DataDir().string()};
  if (configPath_) argv.insert(argv.end(), {"--config", configPath_->string()});
  // Last on the command line, after the fixture's own options.
  argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
  // The inner block ends the Subprocess before the trace and state files are read. Output is read
  // to its end before waiting, so the child cannot stall on output that nobody takes.
  GameRun run;
  {
    Subprocess game(argv);
    game.CloseInput();
    game.ReadAll();
    run.exitCode = game.Wait();
  }
  std::ifstream trace(TracePath());
  run.events = JsonLines(trace);
  std::ifstream states(statePath);
  run.states = JsonLines(states);
  return run;
}

std::vector<std::string> HeadlessGameTest::Only(const std::vector<nlohmann::json>& events,
                                                const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const nlohmann::json& entry : events) {
    const std::string event = entry["event"];
    // Repeated events are kept, so callers can check counts as well as order.
    if (std::find(names.begin(), names.end(), event) != names.end()) kept.push_back(event);
  }
  return kept;
}

std::vector<nlohmann::json> HeadlessGameTest::JsonLines(std::istream& lines) {
  std::vector<nlohmann::json> parsed;
  // A line that is not JSON, even an empty one, makes parse throw and fails the test.
  for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
  return parsed;
}

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessRunner.h"
#include "assets/BuiltInConfig.h"
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

using testing::ElementsAre;

namespace {

// Whole levels played by script through `dicehop headless`, on a field where every table has
// both diagonals ahead (no water, no specials) so a zigzag of taps always lands, with one slow
// bot standing in the way and the finish eleven lines up.
class PlayThroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-play-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_ / "data");
    Forget();
    WriteConfig();
    SaveTutorialDone();
  }

  void TearDown() override {
    Forget();
    std::filesystem::remove_all(folder_);
  }

  static void Forget() {
    GEMP::ClearAllEvents();
    ResourceManager::Reset();
    DataManager::Reset();
  }

  void WriteConfig() {
    nlohmann::json config = nlohmann::json::parse(BuiltInConfigText());
    config["BotStarts"] = {0};
    config["MinimumFrontSpawnDistanceBetweenPlayerAndBot"] = 5;
    config["MaximumFrontSpawnDistanceBetweenPlayerAndBot"] = 6;
    config["BotLevelEndCreatingOffset"] = 6;  // never a bot spawned past the finish
    for (auto& level : config["LevelDatasList"]) {
      level["ChanceOfSecondTableAppear"] = 100;
      level["MinimumLevelLength"] = 14;
      level["MaximumLevelLength"] = 15;
      for (const char* list : {"BuffList", "UnsafeZoneList", "CustomZoneList"}) {
        for (auto& entry : level[list]) {
          entry["AppearChance"] = 0;
          if (entry.contains("SecondAppearChance")) entry["SecondAppearChance"] = 0;
        }
      }
      nlohmann::json bot = level["BotList"][0];
      bot["AppearChance"] = 100;
      bot["LevelCoefficient"] = 1;
      bot["MinLevelOffset"] = bot["MaxLevelOffset"] = 0;
      bot["MinJumpLatency"] = bot["MaxJumpLatency"] = 1000;  // it never moves
      level["BotList"] = {bot};
    }
    std::ofstream(ConfigPath()) << config.dump();
  }

  void Configure() { DataManager::Configure({folder_ / "data", "test-device", ConfigPath()}); }

  void SaveTutorialDone() {
    Configure();
    DataManager::EnsureLoaded();
    DataManager::PlayerData().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    ASSERT_TRUE(DataManager::SavePlayerData());
    Forget();
  }

  std::filesystem::path ConfigPath() const { return folder_ / "data.json"; }

  int LevelSetCounter() {
    Forget();
    Configure();
    DataManager::EnsureLoaded();
    const PlayerPrefsDataObject& player = DataManager::PlayerData();
    return player.LocationProgress.at(static_cast<std::size_t>(player.CurrentLocationIndex)).LevelSetCounter;
  }

  // The game's events of these groups, in order, and the last state snapshot.
  void Run(const std::string& playing) {
    const std::string script = "frames 10\nemit Game.LoadingFinish\nemit InputManager.InputBlock false\nframes 2\n" +
                               playing + "state\n";
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    HeadlessOptions options;
    options.scriptPath = "-";
    options.statePath = "-";
    options.tracePath = (folder_ / "trace.jsonl").string();
    options.dataDir = (folder_ / "data").string();
    options.configPath = ConfigPath().string();
    options.seed = 11;
    ASSERT_EQ(HeadlessRunner(options, in, out, err).Run(), 0) << err.str();
    std::ifstream trace(options.tracePath);
    for (std::string line; std::getline(trace, line);) {
      const std::string event = nlohmann::json::parse(line)["event"];
      if (event.starts_with("Game.") || event == "Achievement.AddKillScore" || event == "Character.Remove") {
        events.push_back(event);
      }
    }
    std::istringstream states(out.str());
    for (std::string line; std::getline(states, line);) state = nlohmann::json::parse(line);
  }

  static std::string Taps(const std::vector<const char*>& sides) {
    std::string script;
    for (const char* side : sides) script += std::string("tap ") + side + "\nframes 10\n";
    return script;
  }

  std::vector<std::string> Only(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> kept;
    for (const std::string& e : events) {
      for (std::string_view name : names) {
        if (e == name) kept.push_back(e);
      }
    }
    return kept;
  }

  std::filesystem::path folder_;
  std::vector<std::string> events;
  nlohmann::json state;
};

}  // namespace

TEST_F(PlayThroughTest, AZigzagToTheFinishWinsAndAdvancesTheLevelCounter) {
  const int before = [this] {
    const int counter = LevelSetCounter();
    Forget();
    return counter;
  }();
  std::vector<const char*> zigzag;
  for (int i = 0; i < 6; ++i) zigzag.insert(zigzag.end(), {"right", "left"});
  Run(Taps(zigzag));
  EXPECT_THAT(Only({"Game.Play", "Game.Pause", "Game.PlayerWin", "Game.PlayerLose"}),
              ElementsAre("Game.Play", "Game.Pause", "Game.PlayerWin"));
  ASSERT_EQ(state["characters"].size(), 1u) << "the bots are gone: " << state["characters"].dump();
  EXPECT_EQ(state["characters"][0]["CharacterId"], -1);
  EXPECT_GE(state["characters"][0]["cell"][0], state["level"]["FinishLine"]);
  EXPECT_EQ(state["game"]["GamePaused"], true);
  EXPECT_EQ(LevelSetCounter(), before + 1);
}

TEST_F(PlayThroughTest, AFallIntoTheWaterLosesAndAContinueRevivesUntilTheNextFall) {
  Run(Taps({"left", "left"}) + "emit Game.Continue\nframes 5\n" + Taps({"left", "left"}));
  EXPECT_THAT(Only({"Game.Play", "Game.Pause", "Game.PlayerLose", "Game.Continue"}),
              ElementsAre("Game.Play", "Game.Pause", "Game.PlayerLose", "Game.Continue", "Game.Play", "Game.Pause",
                          "Game.PlayerLose"));
  EXPECT_EQ(state["game"]["GamePaused"], true);
}

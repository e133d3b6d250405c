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
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// `dicehop headless` in-process over a data folder of its own, tracing to a file.
class StartUpTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-startup-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(DataDir());
    Forget();
  }
  void TearDown() override {
    Forget();
    std::filesystem::remove_all(folder_);
  }

  static void Forget() {
    CharacterManager::_characters.clear();  // the dice of an earlier launch went with its scene
    GEMP::ClearAllEvents();
    ResourceManager::Reset();
    DataManager::Reset();
  }

  std::filesystem::path DataDir() const { return folder_ / "data"; }

  // A save whose tutorial is behind it, written as the game writes it.
  void SaveTutorialStagePastTheEnd() {
    DataManager::Configure({DataDir(), "test-device", std::nullopt});
    DataManager::EnsureLoaded();
    DataManager::PlayerData().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    ASSERT_TRUE(DataManager::SavePlayerData());
    Forget();
  }

  // (frame, event) of every Fabric event and Game.Load; the last state snapshot.
  void Run(const std::string& script, HeadlessOptions options = {}) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    options.scriptPath = "-";
    options.statePath = "-";
    options.tracePath = (folder_ / "trace.jsonl").string();
    options.dataDir = DataDir().string();
    ASSERT_EQ(HeadlessRunner(options, in, out, err).Run(), 0) << err.str();
    std::ifstream trace(options.tracePath);
    for (std::string line; std::getline(trace, line);) {
      auto entry = nlohmann::json::parse(line);
      const std::string event = entry["event"];
      if (event.starts_with("Fabric.") || event == "Game.Load") flow.emplace_back(entry["frame"].get<int>(), event);
    }
    std::istringstream states(out.str());
    for (std::string line; std::getline(states, line);) state = nlohmann::json::parse(line);
  }

  std::filesystem::path folder_;
  std::vector<std::pair<int, std::string>> flow;
  nlohmann::json state;
};

using P = std::pair<int, std::string>;

}  // namespace

TEST_F(StartUpTraceTest, ASaveWithTheTutorialDoneRunsTheNormalStartUpAFrameAStep) {
  SaveTutorialStagePastTheEnd();
  Run("frames 8\nstate\n");
  EXPECT_THAT(flow, ElementsAre(P{1, "Fabric.CreateAnalyticsManager"}, P{1, "Fabric.CreateInputManager"},
                                P{1, "Fabric.CreateAchievementManager"}, P{1, "Fabric.CreateUpdgradeManager"},
                                P{1, "Fabric.CreateLevelManager"}, P{2, "Fabric.CreateCharacterManager"},
                                P{3, "Game.Load"}, P{4, "Fabric.CreateLevelManagerForPreview"},
                                P{5, "Fabric.CreateCharacterManagerForPreview"}));
  EXPECT_EQ(state["game"], (nlohmann::json{{"GamePaused", true}, {"IsTutorial", false}, {"HighScore", 1}}));
  // Game.Load built the first level in the store.
  const nlohmann::json& level = state["level"];
  const BaseDataObject& config = DataManager::BaseData();
  EXPECT_EQ(level["MinIndexInLevel"], 0);
  EXPECT_EQ(level["MaxIndexInLevel"], config.ElementsInDictionary - 1);
  EXPECT_EQ(level["ElementsInLine"], 9);
  EXPECT_EQ(level["lines"].size(), static_cast<std::size_t>(config.ElementsInDictionary));
  EXPECT_EQ(level["lines"]["0"][0], (nlohmann::json{0, 0})) << "line 0 starts with a free plain table";
  EXPECT_EQ(level["lines"]["0"][1], (nlohmann::json{-1, 0}));
}

TEST_F(StartUpTraceTest, AFirstLaunchStartsTheTutorialAndNeverLoadsTheGame) {
  Run("frames 8\nstate\n");
  EXPECT_THAT(flow, ElementsAre(P{1, "Fabric.CreateAnalyticsManager"}, P{1, "Fabric.CreateInputManager"},
                                P{1, "Fabric.CreateAchievementManager"}, P{1, "Fabric.CreateUpdgradeManager"},
                                P{1, "Fabric.CreateLevelManagerForTutorial"},
                                P{1, "Fabric.CreateCharacterManagerForTutorial"}, P{1, "Fabric.CreateTutorialManager"}));
  EXPECT_EQ(state["game"], (nlohmann::json{{"GamePaused", true}, {"IsTutorial", true}, {"HighScore", 0}}));
  // The store holds the first tutorial stage's fixed layout, not a generated level.
  const TutorialStageData& stage = DataManager::BaseData().TutorialStageData.front();
  const nlohmann::json& level = state["level"];
  EXPECT_EQ(level["lines"].size(), stage.Level.size());
  EXPECT_EQ(level["FinishLine"], static_cast<int>(stage.Level.size()) - 1);
  EXPECT_EQ(level["lines"]["0"][2], (nlohmann::json{stage.Level[0].Row[2] - 1, 0}));
}

// The game manager's start step sets the threshold; it must keep the one the command line gave.
TEST_F(StartUpTraceTest, TheLogLevelOfTheCommandLineOutlastsTheStartStep) {
  HeadlessOptions options;
  options.logLevel = static_cast<int>(LogSystem::LogImportance::veryImportant);
  Run("frames 2\n", options);
  EXPECT_EQ(LogSystem::LogImportanceParam, LogSystem::LogImportance::veryImportant);
  ASSERT_THAT(flow, testing::Not(IsEmpty()));  // the start step did run
}

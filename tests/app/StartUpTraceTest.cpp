#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// `dicehop headless` in-process over a data folder of its own, tracing to a file.
class StartUpTraceTest : public HeadlessGameTest {
 protected:
  // (frame, event) of every Fabric event and Game.Load; the last state snapshot.
  void Run(const std::string& script, HeadlessOptions options = {}) {
    const GameRun run = RunInProcess(script, std::move(options));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const nlohmann::json& entry : run.events) {
      const std::string event = entry["event"];
      if (event.starts_with("Fabric.") || event == "Game.Load") flow.emplace_back(entry["frame"].get<int>(), event);
    }
    state = run.LastState();
  }

  std::vector<std::pair<int, std::string>> flow;
  nlohmann::json state;
};

using P = std::pair<int, std::string>;

}  // namespace

TEST_F(StartUpTraceTest, ASaveWithTheTutorialDoneRunsTheNormalStartUpAFrameAStep) {
  ASSERT_TRUE(SaveTutorialDone());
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

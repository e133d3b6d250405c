#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "data/DataManager.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr auto Taps = &HeadlessGameTest::Taps;

// The tutorial panel pauses the game at every check point; its OK button shows 1.5 s later.
const std::string kConfirmCheckPoint = "wait 2\npress TutoralOkButton\n";
// The win view, its end-of-level animation, then the button that leaves it.
const std::string kNextStage = "wait 5\npress TapToPlayButton\nwait 4\n";

// The shipped stages, played by taps. Stage 0: a coin, the slider check point, the slider ride.
const std::string kStage0 = "wait 3\n" + Taps({"right", "left", "right"}) + kConfirmCheckPoint +
                            "tap left\nframes 40\n" + Taps({"right", "right", "left", "right", "left", "right"});
// Stage 1: traps, a helmet over the traps, a coin, then a collapsing table left to collapse under
// the player after the last check point, and the climb over the collapsing tables after the revive.
const std::string kStage1Start = Taps({"right", "left"}) + kConfirmCheckPoint;
const std::string kStage1Rest = Taps({"left", "left", "right", "right"}) + kConfirmCheckPoint +
                                Taps({"left", "right", "left", "right", "right", "left"}) + kConfirmCheckPoint +
                                "tap right\nwait 3\nstate\n" + Taps({"right", "right", "right", "left", "right", "left"});
// Stage 2: the first bot walks its route once the player reaches line 4 and is beaten where it
// stops; the big bot on line 14 is passed on the left.
const std::string kStage2 = Taps({"right", "left"}) + kConfirmCheckPoint + "wait 4\n" +
                            Taps({"left", "right", "left", "right", "left", "right", "right", "left"}) +
                            kConfirmCheckPoint + Taps({"left", "left", "right", "right", "right"});

// A new player's first launches through `dicehop headless`, over an empty data folder and the
// shipped configuration.
class TutorialPlayThroughTest : public HeadlessGameTest {
 protected:
  // Every traced event and every snapshot of one launch.
  void Run(const std::string& script) {
    events.clear();
    states.clear();
    GameRun run = RunInProcess(script, WithSeed(5));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    events = std::move(run.events);
    states = std::move(run.states);
  }

  std::vector<std::string> Named(std::string_view prefix) const {
    std::vector<std::string> kept;
    for (const nlohmann::json& e : events) {
      const std::string name = e["event"];
      if (name.starts_with(prefix)) kept.push_back(name);
    }
    return kept;
  }

  // The analytics steps of the tutorial, "start N" and "complete N", in order.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const nlohmann::json& e : events) {
      const std::string name = e["event"];
      if (name == "Analytics.StartTutorialStage" || name == "Analytics.CompleteTutorialStage") {
        steps.push_back((name == "Analytics.StartTutorialStage" ? "start " : "complete ") +
                        std::to_string(e["payload"]["TutorialStage"].get<int>()));
      }
    }
    return steps;
  }

  int Count(std::string_view name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [name](const auto& e) { return e["event"] == name; }));
  }

  // The saved progress, read as the next launch reads it.
  PlayerPrefsDataObject Saved() {
    PlayerPrefsDataObject saved = LoadSaved();
    Forget();
    return saved;
  }

  static nlohmann::json Cell(const nlohmann::json& state, int line, int index) {
    return state["level"]["lines"][std::to_string(line)][static_cast<std::size_t>(index)];
  }

  std::vector<nlohmann::json> events;
  std::vector<nlohmann::json> states;
};

}  // namespace

TEST_F(TutorialPlayThroughTest, AFirstLaunchPlaysEveryTutorialStageAndGoesOnIntoTheNormalGame) {
  Run(kStage0 + "state\n" + kNextStage + "state\n" + kStage1Start + kStage1Rest + "state\n" + kNextStage +
      "state\n" + kStage2 + kNextStage + "state\n");
  ASSERT_EQ(states.size(), 6u);

  EXPECT_THAT(Named("Tutorial."),
              ElementsAreArray<std::string>(
                  {"Tutorial.StartTutorialStage", "Tutorial.NewCheckPointReached", "Tutorial.TutorialWinView",
                   "Tutorial.TutorialComplete", "Tutorial.StartTutorialStage", "Tutorial.NewCheckPointReached",
                   "Tutorial.NewCheckPointReached", "Tutorial.NewCheckPointReached", "Tutorial.TutorialFail",
                   "Tutorial.TutorialWinView", "Tutorial.TutorialComplete", "Tutorial.StartTutorialStage",
                   "Tutorial.NewCheckPointReached", "Tutorial.NewCheckPointReached", "Tutorial.TutorialWinView",
                   "Tutorial.TutorialComplete", "Tutorial.AllTutorialStageCompleted"}));
  // One step per check point, each stage adding one of its own: 1, 3 and 2 check points.
  EXPECT_THAT(Steps(), ElementsAreArray<std::string>({"start 0", "complete 0", "start 1", "complete 1",    // stage 0
                                                      "start 2", "complete 2", "start 3", "complete 3",    // stage 1
                                                      "start 4", "complete 4", "start 5", "complete 5",
                                                      "start 6", "complete 6", "start 7", "complete 7",    // stage 2
                                                      "start 8", "complete 8"}));

  // Snapshots: 0 stage 0 won, 1 stage 1 begun, 2 revived in stage 1, 3 stage 1 won, 4 stage 2 begun,
  // 5 the normal game.
  for (const auto& [won, begun, stage] : {std::tuple{0, 1, 1}, std::tuple{3, 4, 2}}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const nlohmann::json& finished = states[static_cast<std::size_t>(won)];
    const nlohmann::json& next = states[static_cast<std::size_t>(begun)];
    EXPECT_EQ(finished["characters"][0]["cell"][0], finished["level"]["FinishLine"]) << "the player reached the last line";
    EXPECT_EQ(next["tutorial"], (nlohmann::json{{"CurrentStage", stage}, {"CurrentCheckPoint", 0}, {"IsTutorialNow", true}}));
    EXPECT_EQ(next["characters"][0]["cell"], (nlohmann::json{2, 4}));
  }

  // The death after the last check point of stage 1: back on that check point's line, the
  // collapsed table standing again.
  const nlohmann::json& revived = states[2];
  EXPECT_EQ(revived["tutorial"]["CurrentCheckPoint"], 3);
  EXPECT_EQ(revived["characters"][0]["cell"][0], 14);
  EXPECT_EQ(Cell(revived, 15, 5), (nlohmann::json{static_cast<int>(TableType::Destroyable), 0}));

  EXPECT_EQ(Count("Game.Pause"), 6) << "the panel stopped the game at every check point";
  // Stage 2's first bot was beaten on its last cell.
  EXPECT_EQ(Count("Achievement.AddKillScore"), 1);

  // The normal game: tutorial objects gone, a generated level, the player alone on the start line.
  const nlohmann::json& game = states.back();
  EXPECT_EQ(game["tutorial"], (nlohmann::json{{"CurrentStage", 3}, {"CurrentCheckPoint", 2}, {"IsTutorialNow", false}}));
  EXPECT_EQ(game["game"]["IsTutorial"], false);
  EXPECT_EQ(game["game"]["HighScore"], 1);
  EXPECT_EQ(Count("Destroy.Global"), 1);
  EXPECT_EQ(Count("Game.Load"), 1);
  EXPECT_EQ(game["screens"]["MainMenu"], true);
  ASSERT_EQ(game["characters"].size(), 1u);
  const PlayerPrefsDataObject saved = Saved();
  const BaseDataObject& config = [] () -> const BaseDataObject& {
    DataManager::Configure({{}, {}, std::nullopt});
    return DataManager::BaseData();
  }();
  EXPECT_EQ(game["characters"][0]["cell"][0], config.PlayerStartPosition);
  EXPECT_EQ(game["level"]["lines"].size(), static_cast<std::size_t>(config.ElementsInDictionary));
  EXPECT_EQ(saved.TutorialStage, 3);
  EXPECT_EQ(saved.LocationProgress.front().Progress, 3) << "each stage counts as a level won";
}

TEST_F(TutorialPlayThroughTest, ATutorialLeftByQuittingResumesAtTheStageBeingPlayedFromItsFirstCheckPoint) {
  Run(kStage0 + kNextStage + kStage1Start + "quit\n");
  EXPECT_EQ(Count("Tutorial.NewCheckPointReached"), 2) << "quit after the first check point of stage 1";
  EXPECT_EQ(Saved().TutorialStage, 1);

  Run("frames 5\nstate\nwait 3\n" + kStage1Start + "state\n");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["tutorial"], (nlohmann::json{{"CurrentStage", 1}, {"CurrentCheckPoint", 0}, {"IsTutorialNow", true}}));
  EXPECT_EQ(states[0]["characters"][0]["cell"], (nlohmann::json{2, 4}));
  EXPECT_EQ(states[0]["level"]["FinishLine"], 20);
  // The stage's first check point is reported again.
  EXPECT_THAT(Steps(), ElementsAre("start 2", "complete 2", "start 3"));
  EXPECT_EQ(states[1]["tutorial"]["CurrentCheckPoint"], 1);
}

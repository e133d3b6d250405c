#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"

using testing::ElementsAre;

namespace {

// Whole levels played by script through `dicehop headless`, on a field where every table has
// both diagonals ahead (no water, no specials) so a zigzag of taps always lands, with one slow
// bot standing in the way and the finish eleven lines up.
class PlayThroughTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    WriteZigzagConfig();
    ASSERT_TRUE(SaveTutorialDone());
  }

  int LevelSetCounter() {
    const PlayerPrefsDataObject& player = LoadSaved();
    return player.LocationProgress.at(static_cast<std::size_t>(player.CurrentLocationIndex)).LevelSetCounter;
  }

  // Every traced event and the last state snapshot.
  void Run(const std::string& playing) {
    const std::string script = "frames 10\nemit Game.LoadingFinish\nemit InputManager.InputBlock false\nframes 2\n" +
                               playing + "state\n";
    const GameRun run = RunInProcess(script, WithSeed(11));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    events = run.events;
    state = run.LastState();
  }

  std::vector<nlohmann::json> events;
  nlohmann::json state;
};

}  // namespace

TEST_F(PlayThroughTest, AZigzagToTheFinishWinsAndAdvancesTheLevelCounter) {
  const int before = [this] {
    const int counter = LevelSetCounter();
    Forget();
    return counter;
  }();
  Run(Zigzag());
  EXPECT_THAT(Only(events, {"Game.Play", "Game.Pause", "Game.PlayerWin", "Game.PlayerLose"}),
              ElementsAre("Game.Play", "Game.Pause", "Game.PlayerWin"));
  ASSERT_EQ(state["characters"].size(), 1u) << "the bots are gone: " << state["characters"].dump();
  EXPECT_EQ(state["characters"][0]["CharacterId"], -1);
  EXPECT_GE(state["characters"][0]["cell"][0], state["level"]["FinishLine"]);
  EXPECT_EQ(state["game"]["GamePaused"], true);
  EXPECT_EQ(LevelSetCounter(), before + 1);
}

TEST_F(PlayThroughTest, AFallIntoTheWaterLosesAndAContinueRevivesUntilTheNextFall) {
  Run(Taps({"left", "left"}) + "emit Game.Continue\nframes 5\n" + Taps({"left", "left"}));
  EXPECT_THAT(Only(events, {"Game.Play", "Game.Pause", "Game.PlayerLose", "Game.Continue"}),
              ElementsAre("Game.Play", "Game.Pause", "Game.PlayerLose", "Game.Continue", "Game.Play", "Game.Pause",
                          "Game.PlayerLose"));
  EXPECT_EQ(state["game"]["GamePaused"], true);
}

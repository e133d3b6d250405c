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

  struct Saved {
    int balance;
    int progress;
  };
  Saved SavedProgress() {
    const PlayerPrefsDataObject& player = LoadSaved();
    const Saved saved{player.Resources.empty() ? 0 : player.Resources.front().Count,
                      player.LocationProgress.at(static_cast<std::size_t>(player.CurrentLocationIndex)).Progress};
    Forget();
    return saved;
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

// A won level pays its crystals however soon after the win the game is closed or sent away;
// the level counts as won at once.
TEST_F(PlayThroughTest, AWonLevelsCrystalsAreKeptWhenTheGameClosesBeforeTheWinScreen) {
  struct Case {
    const char* name;
    const char* afterTheWin;
    bool winScreenShown;
  };
  for (const Case c : {Case{"closed at once", "", false}, Case{"sent away at once, then back", "pause\nresume\nwait 2\n", true},
                       Case{"closed on the win screen", "wait 2\n", true}}) {
    SCOPED_TRACE(c.name);
    const Saved before = SavedProgress();
    Run(Zigzag() + c.afterTheWin);
    ASSERT_THAT(Only(events, {"Game.PlayerWin"}), ElementsAre("Game.PlayerWin"));
    const Saved after = SavedProgress();
    EXPECT_EQ(after.progress, before.progress + 1);
    EXPECT_EQ(after.balance, before.balance + 1) << "the one crystal a won level always pays";
    EXPECT_EQ(state["screens"]["WinParent"], c.winScreenShown);
    if (c.winScreenShown) {
      EXPECT_EQ(state["texts"]["WinCrystallsCollected"], "1");
    }
  }
}

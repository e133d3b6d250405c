#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "data/DataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

// The screens driven the way a player drives them, by their buttons, with advertisements that
// fill at once: on a field where a zigzag always lands and two hops left always fall into the
// water, the finish eleven lines up and one bot that never moves.
class ScreenFlowTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    WriteZigzagConfig();
    ASSERT_TRUE(SaveTutorialDone());
  }

  // One launch of the game on the test's data folder, in a process of its own as a restart
  // of the game would be, ended as closing the game ends it.
  GameRun Launch(const std::string& script) {
    GameRun run = HeadlessGameTest::Launch(script, {"--seed", "11", "--ads", "ready", "--log-level", "none"});
    EXPECT_EQ(run.exitCode, 0);
    return run;
  }

  // The screens shown in a snapshot, by name.
  static std::vector<std::string> Shown(const nlohmann::json& state) {
    std::vector<std::string> shown;
    for (const auto& [name, active] : state["screens"].items()) {
      if (active == true) shown.push_back(name);
    }
    if (state["ads"]["Overlay"] == true) shown.push_back("ADOverlay");
    return shown;
  }

  // Loaded and in the main menu: the title's animation ends the loading by itself.
  static constexpr const char* kToMainMenu = "frames 10\nstate\nwait 3\nstate\n";
  static constexpr const char* kFall = "tap left\nframes 10\ntap left\nframes 10\nwait 1.5\n";
  // Long enough for a rewarded video to count down.
  static constexpr const char* kWatchToTheEnd = "wait 5.5\npress ADCloseButton\nframes 3\n";
};

}  // namespace

TEST_F(ScreenFlowTest, LoadMenuStartLoseContinueTryAgainWinAndWinBonus) {
  const GameRun run = Launch(std::string(kToMainMenu) +
                         "press StartGameButton\nframes 2\nstate\n" +                     // 2 in game
                         kFall + "state\n" +                                              // 3 lost
                         "press ContinueButton\nframes 2\nstate\n" +                      // 4 advertisement
                         kWatchToTheEnd + "state\n" +                                     // 5 continued
                         kFall + "press TryAgainButton\nframes 2\nstate\n" +              // 6 interstitial
                         "press ADCloseButton\nframes 3\nstate\n" +                       // 7 title again
                         "wait 3\npress StartGameButton\nframes 2\n" + Zigzag() +
                         "wait 5\nstate\n" +                                              // 8 won
                         "press WinGetADReward\n" + kWatchToTheEnd + "wait 2\nstate\n");  // 9 bonus paid
  const auto& s = run.states;
  ASSERT_EQ(s.size(), 10u);

  EXPECT_THAT(Shown(s[0]), ElementsAre("GameInfo", "TitleParentObject"));
  EXPECT_THAT(s[0]["texts"]["Version"], MatchesRegex("ver\\. .+"));
  EXPECT_THAT(Shown(s[1]), ElementsAre("MainMenu"));
  EXPECT_THAT(Shown(s[2]), ElementsAre("InGameParentObject"));
  EXPECT_EQ(s[2]["texts"]["CurrentScoreText"], "0");
  EXPECT_EQ(s[2]["texts"]["CurrentLocationLevelText"], "1");
  EXPECT_EQ(s[2]["texts"]["NextLocationLevelText"], "2");

  // Lost: the continue offer stands, as an interstitial is ready.
  EXPECT_THAT(Shown(s[3]), ElementsAre("LoseParent", "WithAD"));
  EXPECT_THAT(s[3]["texts"]["LoseDescription"], MatchesRegex("[0-9]+% done!"));
  EXPECT_EQ(s[3]["texts"]["LoseCurrentScore"], "1");  // nothing picked up still pays one
  // The advertisement covers the lose screen, which waits under it.
  EXPECT_THAT(Shown(s[4]), ElementsAre("ADBlocker", "LoseParent", "WithAD", "ADOverlay"));
  EXPECT_EQ(s[4]["ads"]["WatchingNow"], true);
  EXPECT_THAT(Shown(s[5]), ElementsAre("InGameParentObject"));
  EXPECT_EQ(s[5]["texts"]["CurrentScoreText"], "0");
  EXPECT_EQ(s[5]["ads"]["WatchingNow"], false);

  // A restart asks for an interstitial first; closing it restarts at the title.
  EXPECT_THAT(Shown(s[6]), ElementsAre("ADBlocker", "LoseParent", "WithAD", "ADOverlay"));
  EXPECT_THAT(Shown(s[7]), ElementsAre("GameInfo", "TitleParentObject"));

  EXPECT_THAT(Shown(s[8]), ElementsAre("WinParent", "WithADState"));
  EXPECT_EQ(s[8]["texts"]["WinCrystallsCollected"], "1");
  EXPECT_EQ(s[8]["texts"]["WinGetADRewardValue"], "Get x3");
  EXPECT_THAT(Shown(s[9]), ElementsAre("WinParent", "WithoutADState"));
  EXPECT_EQ(s[9]["texts"]["WinCrystallsCollected"], "3");
  EXPECT_EQ(s[9]["money"]["balance"], s[8]["money"]["balance"].get<int>() + 2);

  EXPECT_THAT(Only(run.events, {"Game.Load", "Game.LoadingFinish", "Game.Play", "Game.PlayerLose", "Game.Continue",
                                "Game.TryAgain", "Game.PlayerWin", "AD.Watch", "AD.WinReward"}),
              ElementsAre("Game.Load", "Game.LoadingFinish", "Game.Play", "Game.PlayerLose",  // first level
                          "AD.Watch", "Game.Continue", "Game.Play", "Game.PlayerLose",       // continued
                          "AD.Watch", "Game.TryAgain", "Game.LoadingFinish", "Game.Play",    // tried again
                          "Game.PlayerWin", "AD.Watch", "AD.WinReward"));                    // won, bonus
}

// A rewarded video left before its end pays nothing: the lose screen stays, with its offer.
TEST_F(ScreenFlowTest, AContinueVideoClosedEarlyLeavesTheLoseScreen) {
  const GameRun run = Launch(std::string(kToMainMenu) + "press StartGameButton\nframes 2\n" + kFall +
                         "press ContinueButton\nframes 30\npress ADCloseButton\nframes 3\nstate\n");
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_THAT(Shown(run.states[2]), ElementsAre("LoseParent", "WithAD"));
  EXPECT_THAT(Only(run.events, {"Game.Continue"}), IsEmpty());
}

// Bought upgrades, crystals, the sound and vibration settings and the level reached come back at the next
// launch, which changes none of them.
TEST_F(ScreenFlowTest, EverythingSurvivesARestartOfTheGame) {
  const GameRun first = Launch(std::string(kToMainMenu) +
                           "press SettingsButton\npress EnableMusicButton\npress EnableSoundButton\n"
                           "press EnableVibrationButton\npress SettingsCloseButton\nframes 2\n"
                           "press ADButton\n" + kWatchToTheEnd +  // free crystals
                           "press UpgradeTabButton1\nframes 15\npress CoinsUpdateButton\nframes 2\n"
                           "press StartGameButton\nframes 2\n" + Zigzag() + "wait 5\nstate\n");
  ASSERT_EQ(first.states.size(), 3u);
  const nlohmann::json& before = first.states[0];
  const nlohmann::json& after = first.states[2];
  ASSERT_THAT(Shown(after), ElementsAre("WinParent", "WithADState"));
  // 150 to start, 50 for the video, 100 for the upgrade, 1 for the level.
  ASSERT_EQ(after["money"]["balance"], before["money"]["balance"].get<int>() + 50 - 100 + 1);
  ASSERT_NE(after["upgrades"], before["upgrades"]);

  const GameRun second = Launch(std::string(kToMainMenu) + "press StartGameButton\nframes 2\nstate\n" + kFall +
                            "press ContinueButton\n" + kWatchToTheEnd);
  ASSERT_EQ(second.states.size(), 3u);
  EXPECT_EQ(second.states[1]["money"]["balance"], after["money"]["balance"]);
  EXPECT_EQ(second.states[1]["upgrades"], after["upgrades"]);
  EXPECT_EQ(second.states[2]["texts"]["CurrentLocationLevelText"], "2");
  EXPECT_EQ(second.states[2]["texts"]["NextLocationLevelText"], "3");
  // The music stays off after an advertisement, as it was off when the game started.
  EXPECT_THAT(Only(second.events, {"Game.Continue"}), ElementsAre("Game.Continue"));
  EXPECT_THAT(Only(second.events, {"Audio.PlayBackgroundMusic"}), IsEmpty());
  Configure();
  DataManager::EnsureLoaded();
  EXPECT_FALSE(DataManager::GameSettings().EnableMusic);
  EXPECT_FALSE(DataManager::GameSettings().EnableSounds);
  EXPECT_FALSE(DataManager::GameSettings().EnableVibration);
}

// The pause button holds the level (a tap on it is no hop): nothing moves under the panel, the settings come back to it,
// resume goes on where the level stood and restart asks for a new level as try again does.
TEST_F(ScreenFlowTest, ThePausePanelHoldsTheLevelResumesRestartsAndOpensTheSettings) {
  const GameRun run = Launch(std::string(kToMainMenu) +
                         "press StartGameButton\nframes 2\ntap right\nframes 10\n"
                         "tap 100 1830\nframes 2\nstate\n" +               // 2 paused by a tap on its button
                         "wait 2\nstate\n" +                                // 3 still paused
                         "press PauseSettingsButton\nframes 2\nstate\n" +  // 4 settings
                         "press SettingsCloseButton\nframes 2\nstate\n" +  // 5 back on the panel
                         "press ResumeButton\nframes 2\nstate\n" +         // 6 playing
                         "tap left\nframes 10\nstate\n" +                  // 7 moved on
                         "press PauseButton\nframes 2\npress RestartLevelButton\nframes 2\nstate\n" +  // 8
                         "press ADCloseButton\nframes 3\nstate\n");        // 9 a new level loads
  const auto& s = run.states;
  ASSERT_EQ(s.size(), 10u);
  EXPECT_THAT(Shown(s[2]), ElementsAre("InGameParentObject", "PauseParentObject"));
  EXPECT_EQ(s[2]["game"]["GamePaused"], true);
  EXPECT_EQ(s[2]["texts"]["CurrentScoreText"], "1");
  EXPECT_THAT(Shown(s[3]), ElementsAre("InGameParentObject", "PauseParentObject"));
  EXPECT_EQ(s[3]["game"]["GamePaused"], true);
  EXPECT_THAT(Shown(s[4]), ElementsAre("InGameParentObject", "SettingsParentObject"));
  EXPECT_THAT(Shown(s[5]), ElementsAre("InGameParentObject", "PauseParentObject"));
  EXPECT_THAT(Shown(s[6]), ElementsAre("InGameParentObject"));
  EXPECT_EQ(s[6]["game"]["GamePaused"], false);
  EXPECT_EQ(s[7]["texts"]["CurrentScoreText"], "2");
  EXPECT_THAT(Shown(s[8]), testing::Contains("ADOverlay"));
  EXPECT_THAT(Shown(s[9]), ElementsAre("GameInfo", "TitleParentObject"));
}

// Sent away in play, the game comes back paused under the panel and waits there; in the menus
// nothing changes.
TEST_F(ScreenFlowTest, ComingBackToALevelShowsItPaused) {
  const GameRun run = Launch(std::string(kToMainMenu) + "pause\nresume\nframes 2\nstate\n" +  // 2 menu
                         "press StartGameButton\nframes 2\ntap right\nframes 10\n"
                         "pause\nresume\nframes 2\nwait 2\nstate\n" +  // 3 level
                         "press ResumeButton\nframes 2\nstate\n");      // 4 playing
  const auto& s = run.states;
  ASSERT_EQ(s.size(), 5u);
  EXPECT_THAT(Shown(s[2]), ElementsAre("MainMenu"));
  EXPECT_THAT(Shown(s[3]), ElementsAre("InGameParentObject", "PauseParentObject"));
  EXPECT_EQ(s[3]["game"]["GamePaused"], true);
  EXPECT_THAT(Shown(s[4]), ElementsAre("InGameParentObject"));
  EXPECT_EQ(s[4]["game"]["GamePaused"], false);
}

/*
 * Starts from progress saved with an exit time in the past, runs one script over it and compares
 * three snapshots: the popup open, just after its button is pressed, and ten seconds later. The
 * balance must hold while a video is awaited, then rise by exactly the amount offered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "data/DataManager.h"

namespace {

// Income earned while the game was closed, collected through the popup in `dicehop headless`,
// whose advertising provider never fills by default: a phone with no network.
class OfflineIncomePlayTest : public HeadlessGameTest {
 protected:
  static int Now() {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  }

  void SetUp() override {
    HeadlessGameTest::SetUp();
    // 10800 seconds back, kept in a field so the test can show that the run saved a later exit
    // time.
    closedAt = Now() - 3 * 3600;
    ASSERT_TRUE(SaveTutorialDone([this](PlayerPrefsDataObject& player) { player.ExitTime = closedAt; }));
  }

  int closedAt = 0;
};

}  // namespace

TEST_F(OfflineIncomePlayTest, MultipliedWithNoVideoEverLoadingItStillPaysThePlainAmountAndUnlocks) {
  const GameRun run = RunInProcess("wait 4\nstate\npress GetAdButton\nframes 2\nstate\nwait 10\nstate\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.states.size(), 3u);
  const nlohmann::json& opened = run.states[0];
  ASSERT_EQ(opened["screens"]["OfflineIncomePopup"], true) << opened["screens"].dump();
  const std::string offered = opened["texts"]["CoinsCountText"];  // "+N"
  // Dropping the first character leaves the digits, so "+12" is read as 12.
  const int income = std::stoi(offered.substr(1));
  ASSERT_GT(income, 0);
  const int balance = opened["money"]["balance"];
  EXPECT_EQ(run.states[1]["money"]["balance"], balance) << "waiting for a video";

  const nlohmann::json& after = run.states[2];
  EXPECT_EQ(after["screens"]["OfflineIncomePopup"], false);
  EXPECT_EQ(after["money"]["balance"], balance + income);
  const PlayerPrefsDataObject& saved = LoadSaved();
  EXPECT_EQ(saved.Resources.front().Count, balance + income);
  EXPECT_GT(saved.ExitTime, closedAt);
}

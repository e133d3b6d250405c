/*
 * A single script takes three snapshots: before the level preview opens, eleven seconds into it,
 * and after it closes. SetUp notes the cell where preview dice start, and Run keeps the snapshots
 * and traced events. The middle snapshot and the trace must show dice spawning and moving, while
 * the outer two must agree on level and characters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "data/DataManager.h"

using testing::ElementsAre;

namespace {

// The whole game headless, past the tutorial, with the location menu's preview opened on the
// second location for eleven seconds and closed again.
class PreviewPlayTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    ASSERT_TRUE(SaveTutorialDone([this](PlayerPrefsDataObject&) {
      // The cell is read inside the callback because the data is loaded there and forgotten once
      // the save is written. It is kept as a JSON array so that it compares directly with a CellId
      // payload.
      const auto start = DataManager::BaseData().LevelPreviewBotStartPosition;
      startCell = nlohmann::json::array({start.x, start.y});
    }));
  }

  void Run(const std::string& script) {
    const GameRun run = RunInProcess(script, WithSeed(21));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    snapshots = run.states;
    events = run.events;
  }

  nlohmann::json startCell;
  std::vector<nlohmann::json> snapshots;
  std::vector<nlohmann::json> events;
};

TEST_F(PreviewPlayTest, DiceSpawnAndJumpAcrossThePreviewAndClosingItLeavesTheGameAsItWas) {
  Run(
      "frames 10\nemit Game.LoadingFinish\nframes 5\nstate\n"
      "emit Camera.ShowLevelPreview\nemit Level.ShowLevelPreview\nemit Level.SelectLevelPreview {\"LocationId\":1}\n"
      "wait 11\nstate\nemit Level.HideLevelPreview\nframes 2\nstate\n");
  // A failed assertion inside Run returns only from Run; this count then stops the test before it
  // indexes missing snapshots.
  ASSERT_EQ(snapshots.size(), 3u);
  const nlohmann::json& before = snapshots[0];
  const nlohmann::json& during = snapshots[1];
  const nlohmann::json& after = snapshots[2];

  EXPECT_EQ(during["preview"]["PreviewPlaying"], true);
  ASSERT_FALSE(during["preview"]["dice"].empty());
  bool climbed = false;
  for (const auto& die : during["preview"]["dice"]) {
    EXPECT_GE(die["id"], 1);
    EXPECT_LE(die["id"], 3);
    climbed |= die["cell"][0].get<int>() > 0;
  }
  EXPECT_TRUE(climbed) << during["preview"].dump();
  EXPECT_EQ(during["level"]["FinishLine"], during["level"]["MaxIndexInLevel"]);

  std::vector<int> spawned;
  int commands = 0;
  for (const auto& event : events) {
    const std::string name = event["event"];
    if (name.starts_with("InputPreview.")) ++commands;
    // Occupying the start cell is taken as the sign of a spawn, so the ids must come out as 1, 2,
    // 3, each once and in that order.
    if (name == "Level.OccupyCell" && event["payload"]["CellId"] == startCell) {
      spawned.push_back(event["payload"]["CaharacterId"]);
    }
  }
  EXPECT_THAT(spawned, ElementsAre(1, 2, 3));
  EXPECT_GT(commands, 5);

  EXPECT_EQ(after["preview"]["PreviewPlaying"], false);
  EXPECT_TRUE(after["preview"]["dice"].empty());
  EXPECT_EQ(after["level"], before["level"]);
  EXPECT_EQ(after["characters"], before["characters"]);
}

}  // namespace

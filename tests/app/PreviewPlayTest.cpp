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
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

using testing::ElementsAre;

namespace {

// The whole game headless, past the tutorial, with the location menu's preview opened on the
// second location for eleven seconds and closed again.
class PreviewPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-preview-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_ / "data");
    Forget();
    DataManager::Configure({folder_ / "data", "test-device", {}});
    DataManager::EnsureLoaded();
    DataManager::PlayerData().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    ASSERT_TRUE(DataManager::SavePlayerData());
    const auto start = DataManager::BaseData().LevelPreviewBotStartPosition;
    startCell = nlohmann::json::array({start.x, start.y});
    Forget();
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

  void Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    HeadlessOptions options;
    options.scriptPath = "-";
    options.statePath = "-";
    options.tracePath = (folder_ / "trace.jsonl").string();
    options.dataDir = (folder_ / "data").string();
    options.seed = 21;
    ASSERT_EQ(HeadlessRunner(options, in, out, err).Run(), 0) << err.str();
    std::istringstream states(out.str());
    for (std::string line; std::getline(states, line);) snapshots.push_back(nlohmann::json::parse(line));
    std::ifstream trace(options.tracePath);
    for (std::string line; std::getline(trace, line);) events.push_back(nlohmann::json::parse(line));
  }

  std::filesystem::path folder_;
  nlohmann::json startCell;
  std::vector<nlohmann::json> snapshots;
  std::vector<nlohmann::json> events;
};

TEST_F(PreviewPlayTest, DiceSpawnAndJumpAcrossThePreviewAndClosingItLeavesTheGameAsItWas) {
  Run(
      "frames 10\nemit Game.LoadingFinish\nframes 5\nstate\n"
      "emit Camera.ShowLevelPreview\nemit Level.ShowLevelPreview\nemit Level.SelectLevelPreview {\"LocationId\":1}\n"
      "wait 11\nstate\nemit Level.HideLevelPreview\nframes 2\nstate\n");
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

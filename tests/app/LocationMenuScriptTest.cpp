#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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

// The location menu driven by script through `dicehop headless`, over the shipped configuration
// with the tutorial done and Base far enough along that Neon is open.
class LocationMenuScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-locations-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_ / "data");
    Forget();
    Configure();
    DataManager::EnsureLoaded();
    auto& player = DataManager::PlayerData();
    player.TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    player.LocationProgress.at(0).Progress = 9;
    ASSERT_TRUE(DataManager::SavePlayerData());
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

  void Configure() { DataManager::Configure({folder_ / "data", "test-device", {}}); }

  void Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    HeadlessOptions options;
    options.scriptPath = "-";
    options.tracePath = (folder_ / "trace.jsonl").string();
    options.dataDir = (folder_ / "data").string();
    options.seed = 5;
    ASSERT_EQ(HeadlessRunner(options, in, out, err).Run(), 0) << err.str();
    std::ifstream trace(options.tracePath);
    for (std::string line; std::getline(trace, line);) {
      const nlohmann::json entry = nlohmann::json::parse(line);
      const std::string event = entry["event"];
      if (event == "Level.SelectLevelPreview") previewed.push_back(entry["payload"]["LocationId"]);
      if (event == "Achievement.SelectNewLocation") selected.push_back(entry["payload"]["LocationId"]);
      if (event == "Analytics.LocationClick" || event == "Level.HideLevelPreview") menuEvents.push_back(event);
    }
  }

  std::filesystem::path folder_;
  std::vector<int> previewed;
  std::vector<int> selected;
  std::vector<std::string> menuEvents;
};

}  // namespace

// Choosing a location rebuilds the level, which brings the title up again; the menu opens on the
// chosen location afterwards.
TEST_F(LocationMenuScriptTest, PressesAndSwipesBrowseAndTheChoiceIsSaved) {
  Run("frames 10\n"
      "emit Game.LoadingFinish\n"
      "frames 2\n"
      "press LocationButton\n"
      "press NextLocationButton\n"
      "swipe SwipeLocationElement right\n"
      "swipe SwipeLocationElement left\n"
      "frames 2\n"
      "press SelectLocationButton\n"
      "wait 3\n"
      "press LocationButton\n"
      "press OKLocationButton\n"
      "frames 2\n");
  EXPECT_THAT(previewed, ElementsAre(0, 1, 0, 1, 1));
  EXPECT_THAT(selected, ElementsAre(1));
  EXPECT_THAT(menuEvents, ElementsAre("Analytics.LocationClick", "Level.HideLevelPreview", "Analytics.LocationClick",
                                      "Level.HideLevelPreview"));

  Configure();
  DataManager::EnsureLoaded();
  const auto& player = DataManager::PlayerData();
  EXPECT_EQ(player.CurrentLocationIndex, 1);
  EXPECT_NE(std::find(player.OpenedLocations.begin(), player.OpenedLocations.end(), 1), player.OpenedLocations.end());
}

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "data/DataManager.h"

using testing::ElementsAre;

namespace {

// The location menu driven by script through `dicehop headless`, over the shipped configuration
// with the tutorial done and Base far enough along that Neon is open.
class LocationMenuScriptTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    ASSERT_TRUE(SaveTutorialDone([](PlayerPrefsDataObject& player) { player.LocationProgress.at(0).Progress = 9; }));
  }

  void Run(const std::string& script) {
    const GameRun run = RunInProcess(script, WithSeed(5));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const nlohmann::json& entry : run.events) {
      const std::string event = entry["event"];
      if (event == "Level.SelectLevelPreview") previewed.push_back(entry["payload"]["LocationId"]);
      if (event == "Achievement.SelectNewLocation") selected.push_back(entry["payload"]["LocationId"]);
    }
    menuEvents = Only(run.events, {"Analytics.LocationClick", "Level.HideLevelPreview"});
  }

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

  const auto& player = LoadSaved();
  EXPECT_EQ(player.CurrentLocationIndex, 1);
  EXPECT_NE(std::find(player.OpenedLocations.begin(), player.OpenedLocations.end(), 1), player.OpenedLocations.end());
}

// A bonus level waiting in the chosen location is played there, not counted as lost.
TEST_F(LocationMenuScriptTest, ChoosingALocationKeepsItsWaitingBonusLevel) {
  ASSERT_TRUE(SaveChanged([] { DataManager::PlayerData().LocationProgress.at(1).LevelSetCounter = 3; }));
  ASSERT_EQ(LoadSaved().LocationProgress.at(1).LevelSetCounter, 3);
  Forget();
  Run("frames 10\n"
      "emit Game.LoadingFinish\n"
      "frames 2\n"
      "press LocationButton\n"
      "press NextLocationButton\n"
      "frames 2\n"
      "press SelectLocationButton\n"
      "wait 3\n");
  ASSERT_THAT(selected, ElementsAre(1));
  const auto& player = LoadSaved();
  EXPECT_EQ(player.LocationProgress.at(1).LevelSetCounter, 3);
  EXPECT_EQ(player.CurrentLevelType(), LevelType::Bonus);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessGameTest.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

namespace {

// The skin shop driven through `dicehop headless` the way a player uses it: open it from the
// main menu, swipe to the next skin, buy it with crystals, and find it still current in a new run.
class CustomizeMenuPlayTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    ASSERT_TRUE(SaveTutorialDone([](PlayerPrefsDataObject&) {
      ResourceManager::Init();
      const int held = ResourceManager::HasResourceByType(ResourceType::MONEY, false);
      ResourceManager::AddResourceByType(ResourceType::MONEY, 1000 - held, false);
    }));
  }

  // The events of the shop's groups, in order; the runner's exit code.
  int Run(const std::string& shopping, std::string* errors = nullptr) {
    Forget();
    const std::string script = "frames 10\nemit Game.LoadingFinish\nframes 2\npress OpenCustomizeMenuButton\nframes 2\n" +
                               shopping;
    const GameRun run = RunInProcess(script, WithSeed(5));
    if (errors) *errors = run.errors;
    events = Only(run.events, {"Achievement.SelectNewCustomize", "Analytics.PickSkin", "Analytics.Resource",
                               "Analytics.CustomizeClick"});
    return run.exitCode;
  }

  std::vector<std::string> events;
};

}  // namespace

TEST_F(CustomizeMenuPlayTest, ASkinBoughtWithCrystalsIsCurrentAndStaysSoInTheNextRun) {
  std::string errors;
  ASSERT_EQ(Run("swipe DiceSwipeArea left\nframes 20\npress BuyButton\nframes 20\n", &errors), 0) << errors;
  EXPECT_EQ(events, (std::vector<std::string>{"Analytics.CustomizeClick", "Achievement.SelectNewCustomize",
                                              "Analytics.PickSkin", "Analytics.Resource"}));
  {
    const PlayerPrefsDataObject& player = LoadSaved();
    EXPECT_EQ(player.CurrentDiceCustomizeIndex, 1);
    EXPECT_NE(std::find(player.BuyedCustomize.begin(), player.BuyedCustomize.end(), 1), player.BuyedCustomize.end());
    const int price = DataManager::BaseData().TierTypesDictionary.at(DataManager::BaseData().DiceCustomize[1].TierId).Cost.Count;
    ASSERT_EQ(player.Resources.size(), 1u);
    EXPECT_EQ(player.Resources[0].Count, 1000 - price);
  }

  // The menu opens on the bought skin, whose button says it is already in use.
  ASSERT_EQ(Run("press SelectedButton\nframes 2\n", &errors), 0) << errors;
  EXPECT_EQ(Run("press BuyButton\n", &errors), 2) << "the bought skin offers nothing to buy";
  EXPECT_NE(errors.find("hidden"), std::string::npos) << errors;
  EXPECT_EQ(LoadSaved().CurrentDiceCustomizeIndex, 1);
}

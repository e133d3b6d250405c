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
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

namespace {

// The skin shop driven through `dicehop headless` the way a player uses it: open it from the
// main menu, swipe to the next skin, buy it with crystals, and find it still current in a new run.
class CustomizeMenuPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-skins-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_ / "data");
    Forget();
    Configure();
    DataManager::EnsureLoaded();
    PlayerPrefsDataObject& player = DataManager::PlayerData();
    player.TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    ResourceManager::Init();
    ResourceManager::AddResourceByType(ResourceType::MONEY, 1000 - ResourceManager::HasResourceByType(ResourceType::MONEY, false), false);
    ASSERT_TRUE(DataManager::SavePlayerData());
    Forget();
  }

  void TearDown() override {
    Forget();
    std::filesystem::remove_all(folder_);
  }

  // A run leaves its dice in the process-wide table; the next run starts without them.
  static void Forget() {
    CharacterManager::_characters.clear();
    GEMP::ClearAllEvents();
    ResourceManager::Reset();
    DataManager::Reset();
  }

  void Configure() { DataManager::Configure({folder_ / "data", "test-device", {}}); }

  const PlayerPrefsDataObject& Saved() {
    Forget();
    Configure();
    DataManager::EnsureLoaded();
    return DataManager::PlayerData();
  }

  // The events of the shop's groups, in order; the runner's exit code.
  int Run(const std::string& shopping, std::string* errors = nullptr) {
    Forget();
    const std::string script = "frames 10\nemit Game.LoadingFinish\nframes 2\npress OpenCustomizeMenuButton\nframes 2\n" +
                               shopping;
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    HeadlessOptions options;
    options.scriptPath = "-";
    options.tracePath = (folder_ / "trace.jsonl").string();
    options.dataDir = (folder_ / "data").string();
    options.seed = 5;
    const int code = HeadlessRunner(options, in, out, err).Run();
    if (errors) *errors = err.str();
    events.clear();
    std::ifstream trace(options.tracePath);
    for (std::string line; std::getline(trace, line);) {
      const std::string event = nlohmann::json::parse(line)["event"];
      if (event == "Achievement.SelectNewCustomize" || event == "Analytics.PickSkin" || event == "Analytics.Resource" ||
          event == "Analytics.CustomizeClick") {
        events.push_back(event);
      }
    }
    return code;
  }

  std::filesystem::path folder_;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(CustomizeMenuPlayTest, ASkinBoughtWithCrystalsIsCurrentAndStaysSoInTheNextRun) {
  std::string errors;
  ASSERT_EQ(Run("swipe DiceSwipeArea left\nframes 20\npress BuyButton\nframes 20\n", &errors), 0) << errors;
  EXPECT_EQ(events, (std::vector<std::string>{"Analytics.CustomizeClick", "Achievement.SelectNewCustomize",
                                              "Analytics.PickSkin", "Analytics.Resource"}));
  {
    const PlayerPrefsDataObject& player = Saved();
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
  EXPECT_EQ(Saved().CurrentDiceCustomizeIndex, 1);
}

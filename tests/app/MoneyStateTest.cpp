#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/StateSections.h"
#include "engine/scene/Scene.h"
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

namespace {

constexpr auto kMoney = ResourceManager::ResourceType::MONEY;

// In-process runs over a data folder of their own; the process-wide stores start empty.
class MoneyStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-money-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(DataDir());
    ForgetEverything();
  }
  void TearDown() override {
    ForgetEverything();
    std::filesystem::remove_all(folder_);
  }

  static void ForgetEverything() {
    GEMP::ClearAllEvents();
    ResourceManager::Reset();
    DataManager::Reset();
  }

  std::filesystem::path DataDir() const { return folder_ / "data"; }

  // The snapshots a script's "state" lines write.
  std::vector<nlohmann::json> States(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    HeadlessOptions options;
    options.scriptPath = "-";
    options.statePath = "-";
    options.dataDir = DataDir().string();
    HeadlessRunner runner(options, in, out, err);
    EXPECT_EQ(runner.Run(), 0) << err.str();
    std::vector<nlohmann::json> states;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
    return states;
  }

  std::filesystem::path folder_;
};

}  // namespace

TEST_F(MoneyStateTest, FirstLaunchShowsTheStartingBalanceAndNothingPending) {
  const auto states = States("state\nframes 2\nstate\n");
  ASSERT_EQ(states.size(), 2u);
  for (const auto& state : states) {
    EXPECT_EQ(state["money"], (nlohmann::json{{"balance", 150}, {"pending", 0}})) << state.dump();
  }
}

TEST_F(MoneyStateTest, BalanceComesFromTheSavedProgressOnceTheStoreStarts) {
  DataManager::Configure({DataDir(), "test-device", std::nullopt});
  DataManager::EnsureLoaded();
  ResourceManager::Init();
  ResourceManager::AddResourceByType(kMoney, 627, false);
  ASSERT_TRUE(DataManager::SavePlayerData());
  ForgetEverything();

  // The game manager starts the store at its start step; a snapshot never starts it itself.
  const auto states = States("state\n");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["money"], (nlohmann::json{{"balance", nullptr}, {"pending", nullptr}})) << states[0].dump();

  DataManager::Configure({DataDir(), "test-device", std::nullopt});
  ResourceManager::Init();
  ResourceManager::AddResourceByType(kMoney, 4, true);
  engine::Scene scene;
  nlohmann::json state = nlohmann::json::object();
  for (const StateSection& section : StateSections()) section(state, scene);
  EXPECT_EQ(state["money"], (nlohmann::json{{"balance", 777}, {"pending", 4}})) << state.dump();
}

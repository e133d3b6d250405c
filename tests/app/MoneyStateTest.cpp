#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "app/headless/StateSections.h"
#include "engine/scene/Scene.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

namespace {

constexpr auto kMoney = ResourceManager::ResourceType::MONEY;

// In-process runs over a data folder of their own; the process-wide stores start empty.
class MoneyStateTest : public HeadlessGameTest {
 protected:
  // The snapshots a script's "state" lines write.
  std::vector<nlohmann::json> States(const std::string& script) {
    const GameRun run = RunInProcess(script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.states;
  }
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
  ASSERT_TRUE(SaveChanged([] {
    ResourceManager::Init();
    ResourceManager::AddResourceByType(kMoney, 627, false);
  }));

  // The game manager starts the store at its start step; a snapshot never starts it itself.
  const auto states = States("state\n");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["money"], (nlohmann::json{{"balance", nullptr}, {"pending", nullptr}})) << states[0].dump();

  Configure();
  ResourceManager::Init();
  ResourceManager::AddResourceByType(kMoney, 4, true);
  engine::Scene scene;
  nlohmann::json state = nlohmann::json::object();
  for (const StateSection& section : StateSections()) section(state, scene);
  EXPECT_EQ(state["money"], (nlohmann::json{{"balance", 777}, {"pending", 4}})) << state.dump();
}

#include "app/headless/StateSections.h"

#include "data/ResourceManager.h"
#include "game/GameManager.h"
#include "engine/scene/Scene.h"

namespace {

void FrameAndTime(nlohmann::json& state, engine::Scene& scene) {
  state["frame"] = scene.time().frameCount;
  state["time"] = scene.time().time;
}

// Null until the store is initialised: a snapshot must not load the save itself.
void Money(nlohmann::json& state, engine::Scene&) {
  constexpr auto kMoney = ResourceManager::ResourceType::MONEY;
  nlohmann::json& money = state["money"];
  if (!ResourceManager::IsInitialized()) {
    money = {{"balance", nullptr}, {"pending", nullptr}};
    return;
  }
  money = {{"balance", ResourceManager::HasResourceByType(kMoney, false)},
           {"pending", ResourceManager::HasResourceByType(kMoney, true)}};
}

// IsTutorial needs the configuration; before the data store has loaded it reads null.
void Game(nlohmann::json& state, engine::Scene&) {
  nlohmann::json& game = state["game"];
  game = {{"GamePaused", GameManager::GamePaused()}, {"HighScore", GameManager::HighScore()}};
  game["IsTutorial"] = ResourceManager::IsInitialized() ? nlohmann::json(GameManager::IsTutorial()) : nullptr;
}

}  // namespace

const std::vector<StateSection>& StateSections() {
  static const std::vector<StateSection> sections{FrameAndTime, Money, Game};
  return sections;
}

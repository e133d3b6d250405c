#include "app/headless/StateSections.h"

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "game/GameManager.h"
#include "level/LevelManager.h"
#include "preview/CharacterManagerForPreview.h"
#include "services/ADManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/InterfaceState.h"
#include "ui/UserInterfaceManager.h"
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

// Every stored line as [TableType, CharacterId] pairs, keyed by the line index as text.
void Level(nlohmann::json& state, engine::Scene&) {
  nlohmann::json lines = nlohmann::json::object();
  for (const auto& [index, line] : LevelManager::Level()) {
    nlohmann::json& cells = lines[std::to_string(index)] = nlohmann::json::array();
    for (const auto& cell : line) cells.push_back({static_cast<int>(cell->TableType), cell->CharacterId});
  }
  state["level"] = {{"MinIndexInLevel", LevelManager::MinIndexInLevel()},
                    {"MaxIndexInLevel", LevelManager::MaxIndexInLevel()},
                    {"ElementsInLine", LevelManager::ElementsInLine()},
                    {"FinishLine", LevelManager::FinishLine()},
                    {"lines", std::move(lines)}};
}

// Every die in the table, the player first (its id is the only negative one).
void Characters(nlohmann::json& state, engine::Scene&) {
  nlohmann::json& dice = state["characters"] = nlohmann::json::array();
  for (const auto& [id, character] : CharacterManager::_characters()) dice.push_back(character->ToJson());
}

// The location menu's preview: while it plays the character table is the preview's own.
void Preview(nlohmann::json& state, engine::Scene&) {
  nlohmann::json dice = nlohmann::json::array();
  if (CharacterManagerForPreview::PreviewPlaying()) {
    for (const auto& [id, die] : CharacterManager::_characters()) {
      dice.push_back({{"id", id},
                      {"cell", {die->CurrentCellId.x, die->CurrentCellId.y}},
                      {"level", static_cast<int>(die->FragPointsCount)}});
    }
  }
  state["preview"] = {{"PreviewPlaying", CharacterManagerForPreview::PreviewPlaying()}, {"dice", std::move(dice)}};
}

// Saved progress; null until the data store has loaded, which a snapshot must not trigger.
void Progress(nlohmann::json& state, engine::Scene&) {
  if (!ResourceManager::IsInitialized()) {
    state["upgrades"] = nullptr;
    state["achievements"] = nullptr;
    return;
  }
  const PlayerPrefsDataObject& player = DataManager::PlayerData();
  state["upgrades"] = player.UpgradeLevels;
  state["achievements"] = {{"levels", player.AchievementLevel}, {"scores", player.AchievementScore}};
}

const UserInterfaceManager* FindInterface(engine::Scene& scene) {
  for (std::size_t i = 0; i < scene.rootCount(); ++i) {
    if (const auto* manager = scene.root(i)->GetComponentInChildren<UserInterfaceManager>(true)) return manager;
  }
  return nullptr;
}

// What the screens show, by object name; null in a scene without the interface.
void Screens(nlohmann::json& state, engine::Scene& scene) {
  const UserInterfaceManager* manager = FindInterface(scene);
  state["screens"] = manager ? InterfaceState::Screens(*manager) : nlohmann::json();
  state["texts"] = manager ? InterfaceState::Texts(*manager) : nlohmann::json();
}

// Null until the data store has loaded; the counters are the tutorial manager's, kept after it.
void Tutorial(nlohmann::json& state, engine::Scene&) {
  if (!ResourceManager::IsInitialized()) {
    state["tutorial"] = state["location"] = state["skin"] = nullptr;
    return;
  }
  state["tutorial"] = {{"CurrentStage", TutorialManager::CurrentStage()},
                       {"CurrentCheckPoint", TutorialManager::CurrentCheckPoint()},
                       {"IsTutorialNow", TutorialManager::IsTutorialNow()}};
  state["location"] = DataManager::PlayerData().CurrentLocationIndex;
  state["skin"] = DataManager::PlayerData().CurrentDiceCustomizeIndex;
}

// Overlay: the local provider's full-screen advertisement is on screen.
void Ads(nlohmann::json& state, engine::Scene& scene) {
  state["ads"] = {{"WatchingNow", ADManager::WatchingNow()},
                  {"ScreenBlocked", ADManager::ScreenBlocked()},
                  {"Overlay", scene.FindObject("ADOverlay") != nullptr}};
}

}  // namespace

const std::vector<StateSection>& StateSections() {
  static const std::vector<StateSection> sections{FrameAndTime, Money,   Game, Level, Characters, Preview,
                                                  Progress,     Screens, Ads,  Tutorial};
  return sections;
}

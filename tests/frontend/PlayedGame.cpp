/*
 * Runs the main scene in-process, with no window, for tests that need a level in play. Launch
 * writes the given config, builds session, platform, data and scene in that order, then steps
 * through the title and presses the start button. After that the test drives the game by taps,
 * button presses and counted frames. Event handlers, console sink and log level are global, so
 * setup and teardown clear or restore them around each test.
 */
#include "PlayedGame.h"

#include <fstream>
#include <random>

#include "assets/BuiltInConfig.h"
#include "assets/MainScene.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "services/LocalAdvertisingProvider.h"

namespace {

constexpr int kFinger = 0;
constexpr int kTapFrames = 2;
// A fixed seed makes each launch draw the same random numbers.
constexpr std::uint64_t kSeed = 7;

}  // namespace

void PlayedGame::SetUp() {
  // The random suffix keeps test processes running at the same time out of each other's folder.
  folder_ = std::filesystem::temp_directory_path() / ("dicehop-played-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder_ / "data");
  Forget();
  previousSink_ = engine::Console::SetSink([](engine::Console::Level, std::string_view) {});
  LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
}

void PlayedGame::TearDown() {
  // The game closes while the console is still silenced and its folder still exists; the folder is
  // removed last.
  Close();
  engine::Console::SetSink(std::move(previousSink_));
  LogSystem::LogImportanceParam = LogSystem::LogImportance::unimportant;
  std::filesystem::remove_all(folder_);
}

void PlayedGame::Forget() {
  GEMP::ClearAllEvents();
  GEMP::SetEmitObserver(nullptr);
}

nlohmann::json PlayedGame::FullFieldConfig(bool bots) {
  nlohmann::json config = nlohmann::json::parse(BuiltInConfigText());
  if (!bots) config["BotStarts"] = nlohmann::json::array();
  for (auto& level : config["LevelDatasList"]) {
    level["ChanceOfSecondTableAppear"] = 100;
    level["MinimumLevelLength"] = 400;
    level["MaximumLevelLength"] = 401;
    for (const char* list : {"BuffList", "UnsafeZoneList", "CustomZoneList"}) {
      for (auto& entry : level[list]) {
        entry["AppearChance"] = 0;
        // The second chance is zeroed just where an entry has one, so no new key gets into the
        // config.
        if (entry.contains("SecondAppearChance")) entry["SecondAppearChance"] = 0;
      }
    }
    if (!bots) level["BotList"] = nlohmann::json::array();
  }
  return config;
}

void PlayedGame::Launch(int width, int height, const nlohmann::json& config) {
  // Allows a second launch within one test: the old game is gone before the random seed and the
  // data are set anew.
  Close();
  std::ofstream(folder_ / "data.json") << config.dump();
  engine::Random::Seed(kSeed);
  session_ = std::make_unique<GameSession>();
  platform_ = std::make_unique<engine::Platform>(folder_ / "data");
  DataManager::Configure({{}, {}, folder_ / "data.json"});
  DataManager::EnsureLoaded();
  DataManager::PlayerData().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
  scene_ = std::make_unique<engine::Scene>(platform_.get());
  scene_->input().SetScreenSize(width, height);
  BuildMainScene(*scene_, LocalAdvertisingProvider::Create("ready"));
  Frames(120);  // the title plays out and the main menu comes up
  Press("StartGameButton");
  Frames(30);
}

void PlayedGame::Close() {
  // The scene holds a plain pointer to the platform, so it must go first; the handlers are cleared
  // once the objects are gone.
  scene_.reset();
  platform_.reset();
  session_.reset();
  Forget();
}

void PlayedGame::Frames(int count) {
  for (int i = 0; i < count; ++i) scene_->Step(kFrame);
}

// Taps in the middle of the chosen half: on a 1080 wide screen at x 810 for right and 270 for
// left. Press and release come with no frame between them, then two frames run.
void PlayedGame::TapSide(bool right) {
  const float width = static_cast<float>(scene_->input().screenWidth());
  const engine::Vector2 at{width * (right ? 0.75f : 0.25f), static_cast<float>(scene_->input().screenHeight()) * 0.5f};
  scene_->input().Press(kFinger, at);
  scene_->input().Release(kFinger, at);
  Frames(kTapFrames);
}

void PlayedGame::Press(const std::string& button) {
  engine::GameObject* object = scene_->FindObject(button);
  // A fatal failure returns from this method alone, so the caller carries on and runs its next
  // frames.
  ASSERT_NE(object, nullptr) << button << " is not shown";
  auto* clickable = object->GetComponent<engine::Button>();
  ASSERT_NE(clickable, nullptr) << button << " is not a button";
  EXPECT_TRUE(clickable->Click()) << button << " is not interactable";
}

Character* PlayedGame::Player() { return CharacterManager::Player(); }

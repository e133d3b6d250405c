/*
 * Runs the game from scene start to the end of each run. Start subscribes to the bus, asks for the
 * shared managers through Fabric events, builds the title screen and then takes either the
 * tutorial branch or StartUpRoutine. From there bus events drive the flow: they flip the pause
 * flag, swap the title screen for the play view, send analytics and save the best score. Scores
 * count from 1, so a score is one more than the number of jumps, and the stored best is the jump
 * count.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "core/SaturatingAdd.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/MoveCameraParams.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "level/LevelGenerator.h"

namespace {

// Before any level is built the spacing is unset and the title screen would sit at the origin.
void UseConfiguredSpacing() {
  const auto& config = DataManager::BaseData();
  // Both values must be positive; otherwise neither is applied and the generator keeps the spacing
  // it has.
  if (config.TableOffset > 0 && config.DistanceBetweenTable > 0) {
    LevelGenerator::SetSpacing(config.TableOffset, config.DistanceBetweenTable);
  }
}

}  // namespace

bool GameManager::IsTutorial() {
  // The index may equal the stage count, which means the tutorial is over: with 3 stages, 0 to 2
  // are tutorial and 3 is normal play. An empty stage list gives normal play at once.
  return _currentTutorialStageIndex() < static_cast<int>(DataManager::BaseData().TutorialStageData.size());
}

// The flags are process-wide; a new game manager (a new scene) starts them afresh.
void GameManager::Awake() {
  // Zero lies below 1, the score a run starts with, so it marks a best that ReadHighScore has not
  // loaded yet.
  highScore_() = 0;
  gamePaused_() = true;
  currentLevelJumpScore_() = 0;
  _currentTutorialStageIndex() = 0;
  Character::PlayerScore() = 1;
}

void GameManager::Start() {
  if (engine::Platform* platform = scene().platform()) platform->SetTargetFrameRate(kTargetFrameRate);
  subscription_.Subscribe(this);
  LogSystem::LogImportanceParam = ShowLogsAbove;
  ResourceManager::Init();
  GEMP::Emit(EventType::Fabric::CreateAnalyticsManager);
  GEMP::Emit(EventType::Fabric::CreateInputManager);
  // A negative stage can only come from a damaged save: play the tutorial from its start.
  _currentTutorialStageIndex() = std::max(0, DataManager::PlayerData().TutorialStage);
  DebugMode() = DebugModeInspector;
  GEMP::Emit(EventType::Fabric::CreateAchievementManager);
  GEMP::Emit(EventType::Fabric::CreateUpdgradeManager);
  // Needs the tutorial stage set above, because TitleLine picks the starting line from it.
  BuildTitleScreen();
  if (IsTutorial()) {
    GEMP::Emit(EventType::Fabric::CreateLevelManagerForTutorial);
    GEMP::Emit(EventType::Fabric::CreateCharacterManagerForTutorial);
    GEMP::Emit(EventType::Fabric::CreateTutorialManager);
    return;
  }
  StartNormalGame();
}

void GameManager::OnDestroy() {
  DestroyLoader();
  subscription_.Cancel();
}

void GameManager::OnApplicationPause(bool paused) {
  // Saved on the way into the background, since a suspended app may be ended by the system without
  // a quit call.
  if (paused) SaveHighScore();
}

void GameManager::OnApplicationQuit() { SaveHighScore(); }

// Each step waits a frame so that the managers just created have started and registered.
engine::Routine GameManager::StartUpRoutine(bool /*rateUs*/) {
  GEMP::Emit(EventType::Fabric::CreateLevelManager);
  co_await engine::NextFrame{};
  GEMP::Emit(EventType::Fabric::CreateCharacterManager);
  co_await engine::NextFrame{};
  GEMP::Emit(EventType::Game::Load);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  co_await engine::NextFrame{};
  GEMP::Emit(EventType::Fabric::CreateLevelManagerForPreview);
  co_await engine::NextFrame{};
  GEMP::Emit(EventType::Fabric::CreateCharacterManagerForPreview);
}

void GameManager::StartNormalGame() {
  StartRoutine(StartUpRoutine(false));
  ReadHighScore();
}

void GameManager::ReadHighScore() {
  engine::Platform* platform = scene().platform();
  // The preference holds jumps and the field holds a score, so 12 stored jumps become a best of 13
  // and a missing entry becomes 1. A plain +1 would overflow on the largest int.
  highScore_() = SaturatingAdd(platform ? platform->preferences().GetInt(_highScoreString, 0) : 0, 1);
}

// The stored value is never lowered: during the tutorial the best score was never read, and a
// save there must not wipe one kept from earlier play.
void GameManager::SaveHighScore() {
  // Example: a best of 13 and a score of 16 store 15. In the tutorial the best starts at 0, so a
  // score of 5 passes this check, yet its 4 jumps do not replace 12 already stored.
  if (highScore_() >= Character::PlayerScore()) return;
  highScore_() = Character::PlayerScore();
  engine::Platform* platform = scene().platform();
  if (!platform) return;
  auto& preferences = platform->preferences();
  const int jumps = Character::PlayerScore() - 1;
  // Without the HasKey test a first save of 0 jumps would write nothing, as 0 is not above the
  // default 0.
  if (jumps > preferences.GetInt(_highScoreString, 0) || !preferences.HasKey(_highScoreString)) {
    preferences.SetInt(_highScoreString, jumps);
  }
}

int GameManager::TitleLine() const {
  const auto& config = DataManager::BaseData();
  if (IsTutorial()) {
    // The index is in range here: Start clamps it to 0 or more, it only grows after that, and
    // IsTutorial has just checked the upper end.
    return config.TutorialStageData[static_cast<std::size_t>(_currentTutorialStageIndex())].PlayerStartPosition.x;
  }
  return config.PlayerStartPosition;
}

void GameManager::SetShadowDistance(float distance) {
  shadowDistance_ = distance;
  scene().renderSettings().shadowDistance = distance;
}

void GameManager::BuildTitleScreen() {
  // Spacing comes first, as the camera target and the loader position are both computed from it.
  UseConfiguredSpacing();
  const int line = TitleLine();
  GEMP::Emit(EventType::Camera::MoveTo, MoveCameraParams(LevelGenerator::ConvertIndexToVector3(line, 0, 0), true));
  SetShadowDistance(kTitleShadowDistance);
  GEMP::Emit(EventType::Camera::TitlePosition);
  BuildLoader(line);
}

void GameManager::BuildLoader(int line) {
  // A title screen built again before loading finished replaces the old one instead of stacking.
  DestroyLoader();
  const std::string prefix = DataManager::PlayerData().CurrentLocation.PrefabNamePrefix;
  loaderObject_ = scene().Instantiate("Location/" + prefix + "Simple", &gameObject());
  // Without an instance there is nothing to place, and loaderObject_ stays null until the next
  // title screen is built.
  if (!loaderObject_) return;
  engine::Vector3 position =
      LevelGenerator::ConvertIndexToVector3(line, DataManager::BaseData().TitleLoaderOffset, 0);
  position.y -= kLoaderDrop;
  loaderObject_->transform().SetPosition(position);
  engine::GameObject* morph = scene().Instantiate("morph_anim", loaderObject_);
  // The dice slots are the children of the animation's first child; an animation without children
  // gets no dice.
  if (morph && morph->childCount() > 0) AddDiceModels(*morph->child(0));
}

void GameManager::AddDiceModels(engine::GameObject& node) {
  const std::string prefix = "Dice/" + DataManager::PlayerData().CurrentDiceCustomize.PrefabNamePrefix;
  // The models are added as children too; only the slots that were there count.
  const std::size_t slots = node.childCount();
  // A slot's name selects its model: prefix Gold and slot Cube load Dice/GoldCube, which becomes a
  // child of that slot.
  for (std::size_t i = 0; i < slots; ++i) scene().Instantiate(prefix + node.child(i)->name(), node.child(i));
}

void GameManager::DestroyLoader() {
  if (loaderObject_) scene().Destroy(loaderObject_);
  // Cleared so that a repeated call does nothing; OnDestroy, for one, may come after LoadingFinish
  // has already removed the object.
  loaderObject_ = nullptr;
}

void GameManager::SendLocationProgress(EventValue event) {
  const auto& player = DataManager::PlayerData();
  EventAnalytics_Message message;
  message.LocationName = player.CurrentLocation.Name;
  std::erase(message.LocationName, ' ');
  const int id = player.CurrentLocation.Id;
  // An id outside the progress list leaves the message's default progress and logs a warning, but
  // the event is still sent.
  if (id >= 0 && id < static_cast<int>(player.LocationProgress.size())) {
    message.LocationProgress = player.LocationProgress[static_cast<std::size_t>(id)].Progress;
  } else {
    LogSystem::Log("GameManager: no progress entry for location " + std::to_string(id),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
  }
  GEMP::Emit(event, message);
}

void GameManager::Block(const Payload&) {}

void GameManager::ADWatch(const Payload&) { gamePaused_() = true; }

void GameManager::LoadGame(const Payload&) {}
void GameManager::LoadingProgress(const Payload&) {}
void GameManager::ContinueGame(const Payload&) {}
void GameManager::GameProgress(const Payload&) {}
void GameManager::I_ScoreIncrease(const Payload&) {}

void GameManager::LoadingFinish(const Payload&) {
  SetShadowDistance(kPlayShadowDistance);
  GEMP::Emit(EventType::Camera::TitlePosition,
             MoveCameraParams(LevelGenerator::ConvertIndexToVector3(CharacterManager::PlayerPosition(), 0), false));
  DestroyLoader();
  // One-shot: AllTutorialStageCompleted sets the flag, and the next finished load clears it and
  // asks for a review if there is a platform.
  if (!_showRateUs) return;
  _showRateUs = false;
  if (engine::Platform* platform = scene().platform()) platform->RequestReview();
}

void GameManager::PlayGame(const Payload&) { gamePaused_() = false; }

void GameManager::PauseGame(const Payload&) { gamePaused_() = true; }

void GameManager::TryAgainGame(const Payload&) {
  // Must precede the reset below, or the run's score would be gone before it is compared with the
  // best.
  SaveHighScore();
  Character::PlayerScore() = 1;
  currentLevelJumpScore_() = 0;
  BuildTitleScreen();
}

void GameManager::PlayerLoseGame(const Payload&) {
  // Ends StartUpRoutine if it is still waiting between frames, so a lost run creates no further
  // managers.
  StopAllRoutines();
  gamePaused_() = true;
  SendLocationProgress(EventType::Analytics::LevelFail);
}

void GameManager::PlayerWinGame(const Payload&) {
  gamePaused_() = true;
  SendLocationProgress(EventType::Analytics::LevelComplete);
}

void GameManager::TutorialComplete(const Payload&) {
  // Raised before BuildTitleScreen so that the title moves to the next stage's line. Past the last
  // stage TitleLine falls back to the configured PlayerStartPosition.
  ++_currentTutorialStageIndex();
  SendLocationProgress(EventType::Analytics::LevelComplete);
  BuildTitleScreen();
}

void GameManager::TutorialFail(const Payload&) { SendLocationProgress(EventType::Analytics::LevelFail); }

void GameManager::AllTutorialStageCompleted(const Payload&) {
  GEMP::Emit(EventType::Destroy::Global);
  StartNormalGame();
  _showRateUs = true;
}

/*
 * Reads touches and navigation commands once a frame and emits the default player's moves on the
 * bus. Update runs only while both _isInputBlocked and _isGamePaused are false; bus events flip
 * these two flags, and both start out true. LoadingFinish lifts the pause alone, so the block also
 * has to go, through PlayGame or an InputBlock carrying false, before a tap counts.
 */
#include "input/InputManager.h"

#include "core/GEMP.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRaycaster.h"

void InputManager::Start() {
  width = static_cast<float>(scene().input().screenWidth()) * 0.5f;
  subscription_.Subscribe(this);
}

void InputManager::OnDestroy() { Dispose(); }

void InputManager::Dispose() { subscription_.Cancel(); }

// Only finger 0, and only in the frame it lands: a held or second finger does nothing. A key
// hops only when no touch does in that frame, so one frame still makes one move at most.
void InputManager::Update() {
  if (_isInputBlocked || _isGamePaused) return;
  const engine::Input& input = scene().input();
  if (input.touchCount() == 0) {
    HopForCommands(input.commands());
    return;
  }
  const engine::Touch& touch = input.GetTouch(0);
  if (touch.phase != engine::TouchPhase::Began) return;
  // A press on a button of the heads-up display (the pause button) is the button's alone.
  if (engine::UiRaycaster::IsOverUi(scene(), touch.position)) return;
  // A touch exactly on the middle is neither side: at width 540, x = 540 makes no move, though as
  // a first touch it still starts play.
  Hop(touch.position.x < width, touch.position.x > width);
}

void InputManager::HopForCommands(const std::vector<engine::NavigationCommand>& commands) {
  for (engine::NavigationCommand command : commands) {
    const bool left = command == engine::NavigationCommand::Left;
    // Other commands are passed over, and the first left or right ends the loop, so later ones in
    // that frame are dropped.
    if (!left && command != engine::NavigationCommand::Right) continue;
    Hop(left, !left);
    return;
  }
}

void InputManager::Hop(bool left, bool right) {
  if (_isFirstTouch) {
    // Play is emitted before the move it came with.
    GEMP::Emit(EventType::Game::Play);
    _isFirstTouch = false;
  }
  const int playerId = DataManager::BaseData().DefaultPlayerId;
  if (left) {
    GEMP::Emit(EventType::Input::Left, playerId);
  } else if (right) {
    GEMP::Emit(EventType::Input::Right, playerId);
  }
}

void InputManager::BackToStart() {
  _isInputBlocked = true;
  _isGamePaused = true;
  _isFirstTouch = true;
}

void InputManager::InputBlock(const Payload& data) {
  // A payload of another type leaves the flag as it was.
  if (!data.Is<bool>()) {
    LogSystem::Log("InputManager: InputBlock needs a bool", LogSystem::LogImportance::important,
                   LogSystem::NotificationType::Error);
    return;
  }
  _isInputBlocked = data.As<bool>();
}

void InputManager::LoadingFinish(const Payload&) { _isGamePaused = false; }

void InputManager::PlayGame(const Payload&) {
  _isInputBlocked = false;
  _isGamePaused = false;
}

void InputManager::ContinueGame(const Payload&) {
  _isGamePaused = false;
  // The next accepted tap emits Play again; the block is left untouched.
  _isFirstTouch = true;
}

void InputManager::TryAgainGame(const Payload&) { BackToStart(); }
void InputManager::PlayerLoseGame(const Payload&) { _isGamePaused = true; }
void InputManager::PauseGame(const Payload&) { _isGamePaused = true; }
void InputManager::AllTutorialStageCompleted(const Payload&) { BackToStart(); }
void InputManager::TutorialComplete(const Payload&) { BackToStart(); }

void InputManager::LoadGame(const Payload&) {}
void InputManager::LoadingProgress(const Payload&) {}
void InputManager::GameProgress(const Payload&) {}
void InputManager::NextTable(const Payload&) {}
void InputManager::ReadyToJump(const Payload&) {}
void InputManager::EnableAI(const Payload&) {}

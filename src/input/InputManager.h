#pragma once

#include "core/BusSubscription.h"
#include "core/events/IEventBotAI.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventInputManager.h"
#include "core/events/IEventTutorialAllStageCompleted.h"
#include "core/events/IEventTutorialComplete.h"
#include <vector>

#include "engine/input/NavigationCommand.h"
#include "engine/scene/Component.h"

// Turns the player's taps into moves: a touch beginning on the left half of the screen asks for
// a jump to the left, on the right half to the right; a key's or a controller's left or right
// asks the same. The first accepted touch or key also starts play.
class InputManager : public engine::Component,
                     public IEventInputManager,
                     public IEventGame,
                     public IEventBotAI,
                     public IEventTutorialAllStageCompleted,
                     public IEventTutorialComplete {
 public:
  bool isInputBlocked() const { return _isInputBlocked; }
  bool isGamePaused() const { return _isGamePaused; }
  bool isFirstTouch() const { return _isFirstTouch; }
  float halfWidth() const { return width; }

  void Dispose() override;

  void InputBlock(const Payload& data) override;
  void LoadGame(const Payload& data) override;
  void LoadingFinish(const Payload& data) override;
  void LoadingProgress(const Payload& data) override;
  void PauseGame(const Payload& data) override;
  void PlayGame(const Payload& data) override;
  void ContinueGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
  void GameProgress(const Payload& data) override;
  void NextTable(const Payload& data) override;
  void ReadyToJump(const Payload& data) override;
  void EnableAI(const Payload& data) override;
  void AllTutorialStageCompleted(const Payload& data) override;
  void TutorialComplete(const Payload& data) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BackToStart();
  // Nothing for the side that is neither.
  void Hop(bool left, bool right);
  void HopForCommands(const std::vector<engine::NavigationCommand>& commands);

  bool _isInputBlocked = true;
  bool _isGamePaused = true;
  float width = 0;
  bool _isFirstTouch = true;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

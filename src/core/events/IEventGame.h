/*
 * Joins nine Game values, from loading through play, pause, retry and loss, in one interface whose
 * handlers must all be overridden together. Winning is left out: Game.PlayerWin is bound in
 * IEventGameWin, so a listener that needs both outcomes implements both interfaces.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventGame : public virtual IEventBase {
 public:
  /* Several handlers add Game to a shorter value name: this one answers Load, and PauseGame
     answers Pause. */
  virtual void LoadGame(const Payload& data) = 0;
  virtual void LoadingFinish(const Payload& data) = 0;
  virtual void LoadingProgress(const Payload& data) = 0;
  virtual void PauseGame(const Payload& data) = 0;
  virtual void PlayGame(const Payload& data) = 0;
  virtual void ContinueGame(const Payload& data) = 0;
  virtual void TryAgainGame(const Payload& data) = 0;
  /* Answers Game.PlayerLose, not Animation.Lose. */
  virtual void PlayerLoseGame(const Payload& data) = 0;
  virtual void GameProgress(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventGame, LoadGame, EventType::Game::Load),
      GEMP_BIND(IEventGame, LoadingFinish, EventType::Game::LoadingFinish),
      GEMP_BIND(IEventGame, LoadingProgress, EventType::Game::LoadingProgress),
      GEMP_BIND(IEventGame, PauseGame, EventType::Game::Pause),
      GEMP_BIND(IEventGame, PlayGame, EventType::Game::Play),
      GEMP_BIND(IEventGame, ContinueGame, EventType::Game::Continue),
      GEMP_BIND(IEventGame, TryAgainGame, EventType::Game::TryAgain),
      GEMP_BIND(IEventGame, PlayerLoseGame, EventType::Game::PlayerLose),
      GEMP_BIND(IEventGame, GameProgress, EventType::Game::GameProgress),
  };
};

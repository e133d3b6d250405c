/*
 * Pairs Game.PlayerWin with PlayerWinGame, letting a listener react to a win without implementing
 * IEventGame's nine handlers.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventGameWin : public virtual IEventBase {
 public:
  virtual void PlayerWinGame(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventGameWin, PlayerWinGame, EventType::Game::PlayerWin),
  };
};

/*
 * Pairs Player.ScoreIncrease with its handler, so score listeners need not implement the buff and
 * item handlers of IEventPlayer.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventScore : public virtual IEventBase {
 public:
  virtual void I_ScoreIncrease(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventScore, I_ScoreIncrease, EventType::Player::ScoreIncrease),
  };
};

/*
 * Pairs two Player values, BuffReceive and ItemConsumed, with same-named handlers; the group's
 * ScoreIncrease value is bound separately in IEventScore.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventPlayer : public virtual IEventBase {
 public:
  virtual void BuffReceive(const Payload& data) = 0;
  virtual void ItemConsumed(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventPlayer, BuffReceive, EventType::Player::BuffReceive),
      GEMP_BIND(IEventPlayer, ItemConsumed, EventType::Player::ItemConsumed),
  };
};

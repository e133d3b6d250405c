/*
 * Pairs AD.WinReward with its handler; the value comes from the AD group, unlike Game.PlayerWin.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventWinReward : public virtual IEventBase {
 public:
  virtual void I_EventWinReward(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventWinReward, I_EventWinReward, EventType::AD::WinReward),
  };
};

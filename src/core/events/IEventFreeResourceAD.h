/*
 * Pairs AD.EventFreeResourceAD with its handler; AD.WinReward is a separate value with its own
 * interface, IEventWinReward.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventFreeResourceAD : public virtual IEventBase {
 public:
  virtual void I_EventFreeResourceAD(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventFreeResourceAD, I_EventFreeResourceAD, EventType::AD::EventFreeResourceAD),
  };
};

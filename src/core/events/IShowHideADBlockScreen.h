/*
 * Listener interface whose single handler is bound to EventType::AD::ShowBlockScreen; the event's
 * name has no "Hide", though the handler's does.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IShowHideADBlockScreen : public virtual IEventBase {
 public:
  virtual void I_ShowHideADBlockScreen(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IShowHideADBlockScreen, I_ShowHideADBlockScreen, EventType::AD::ShowBlockScreen),
  };
};

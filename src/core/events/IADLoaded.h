/*
 * Pairs the AD.ADLoaded event value with I_ADLoaded, the one handler a listener must override to
 * be instantiable.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IADLoaded : public virtual IEventBase {
 public:
  virtual void I_ADLoaded(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IADLoaded, I_ADLoaded, EventType::AD::ADLoaded),
  };
};

/*
 * Pairs AD.Watch with WatchAD, leaving the other AD values to separate interfaces that listeners
 * adopt individually.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventAD : public virtual IEventBase {
 public:
  virtual void WatchAD(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventAD, WatchAD, EventType::AD::Watch),
  };
};

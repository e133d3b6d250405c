/*
 * Pairs Achievement.SelectNewLocation with its handler, separately from LocationUnlocked, so
 * selecting and unlocking can have different listeners.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventSelectNewLocation : public virtual IEventBase {
 public:
  virtual void SelectNewLocation(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventSelectNewLocation, SelectNewLocation, EventType::Achievement::SelectNewLocation),
  };
};

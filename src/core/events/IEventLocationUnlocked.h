/*
 * Pairs Achievement.LocationUnlocked with its handler; Analytics.UnlockLocations is a separate
 * value that goes to IEventAnalytics listeners instead.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventLocationUnlocked : public virtual IEventBase {
 public:
  virtual void LocationUnlocked(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventLocationUnlocked, LocationUnlocked, EventType::Achievement::LocationUnlocked),
  };
};

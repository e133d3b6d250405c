/*
 * Ties Analytics.Resource to a single handler, kept apart from IEventAnalytics so a listener can
 * take this value without implementing that larger set.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IAnalyticsResource : public virtual IEventBase {
 public:
  virtual void I_AnalyticsResource(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IAnalyticsResource, I_AnalyticsResource, EventType::Analytics::Resource),
  };
};

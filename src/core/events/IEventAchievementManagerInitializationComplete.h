/*
 * Pairs the Achievement group's AchievementManagerInitializationComplete value with a handler of
 * the same name, so a listener can wait for that one event without implementing other achievement
 * handlers.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventAchievementManagerInitializationComplete : public virtual IEventBase {
 public:
  virtual void AchievementManagerInitializationComplete(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventAchievementManagerInitializationComplete, AchievementManagerInitializationComplete,
                EventType::Achievement::AchievementManagerInitializationComplete),
  };
};

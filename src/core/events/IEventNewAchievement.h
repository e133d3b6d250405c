/*
 * Pairs Achievement.NewAchievement with its handler; Analytics.UnlockAchievement is a different
 * value, answered through IEventAnalytics.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventNewAchievement : public virtual IEventBase {
 public:
  virtual void NewAchievement(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventNewAchievement, NewAchievement, EventType::Achievement::NewAchievement),
  };
};

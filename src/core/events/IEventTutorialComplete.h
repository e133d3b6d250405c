/*
 * Pairs Tutorial.TutorialComplete with its handler; it is distinct from
 * Analytics.CompleteTutorialStage, which IEventAnalytics binds to another method.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTutorialComplete : public virtual IEventBase {
 public:
  virtual void TutorialComplete(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTutorialComplete, TutorialComplete, EventType::Tutorial::TutorialComplete),
  };
};

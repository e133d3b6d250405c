/*
 * Pairs Tutorial.AllTutorialStageCompleted with its handler; Tutorial.TutorialComplete is a
 * separate value, so a listener needing both must implement IEventTutorialComplete too.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTutorialAllStageCompleted : public virtual IEventBase {
 public:
  virtual void AllTutorialStageCompleted(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTutorialAllStageCompleted, AllTutorialStageCompleted,
                EventType::Tutorial::AllTutorialStageCompleted),
  };
};

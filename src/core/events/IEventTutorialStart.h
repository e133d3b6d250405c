/*
 * Pairs Tutorial.StartTutorialStage with its handler; Analytics has a value of the same name,
 * bound to I_StartTutorialStage_Analytic instead.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTutorialStart : public virtual IEventBase {
 public:
  virtual void StartTutorialStage(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTutorialStart, StartTutorialStage, EventType::Tutorial::StartTutorialStage),
  };
};

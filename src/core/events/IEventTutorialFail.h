/*
 * Pairs Tutorial.TutorialFail with its handler, separately from Game.PlayerLose, which reaches
 * listeners through IEventGame.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTutorialFail : public virtual IEventBase {
 public:
  virtual void TutorialFail(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTutorialFail, TutorialFail, EventType::Tutorial::TutorialFail),
  };
};

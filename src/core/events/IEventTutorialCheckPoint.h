/*
 * Pairs Tutorial.NewCheckPointReached with its handler, one of several single-value tutorial
 * interfaces that a listener can combine as needed.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTutorialCheckPoint : public virtual IEventBase {
 public:
  virtual void NewCheckPointReached(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTutorialCheckPoint, NewCheckPointReached, EventType::Tutorial::NewCheckPointReached),
  };
};

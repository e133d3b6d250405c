/*
 * Pairs Input.Swipe with Touch2; only the binding links them, since the two names differ.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventUI : public virtual IEventBase {
 public:
  virtual void Touch2(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventUI, Touch2, EventType::Input::Swipe),
  };
};

/*
 * Pairs Achievement.SelectNewCustomize with its handler; the value sits in the Achievement group,
 * next to CustomizeUnlocked, which is bound elsewhere.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventSelectNewCustomize : public virtual IEventBase {
 public:
  virtual void SelectNewCustomize(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventSelectNewCustomize, SelectNewCustomize, EventType::Achievement::SelectNewCustomize),
  };
};

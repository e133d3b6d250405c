/*
 * Pairs Achievement.CustomizeUnlocked with its handler; choosing a customization is a separate
 * value, bound in IEventSelectNewCustomize.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventCustomizeUnlocked : public virtual IEventBase {
 public:
  virtual void CustomizeUnlocked(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventCustomizeUnlocked, CustomizeUnlocked, EventType::Achievement::CustomizeUnlocked),
  };
};

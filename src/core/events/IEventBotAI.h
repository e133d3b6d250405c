/*
 * Pairs three BotAI values with handlers of the same names; a listener has to override all three,
 * even if it has no use for some of them.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventBotAI : public virtual IEventBase {
 public:
  virtual void NextTable(const Payload& data) = 0;
  virtual void ReadyToJump(const Payload& data) = 0;
  virtual void EnableAI(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventBotAI, NextTable, EventType::BotAI::NextTable),
      GEMP_BIND(IEventBotAI, ReadyToJump, EventType::BotAI::ReadyToJump),
      GEMP_BIND(IEventBotAI, EnableAI, EventType::BotAI::EnableAI),
  };
};

/*
 * Pairs Achievement.AddKillScore with its handler, independently of the jump score values, which
 * have interfaces of their own.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventKillScore : public virtual IEventBase {
 public:
  virtual void AddKillScore(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventKillScore, AddKillScore, EventType::Achievement::AddKillScore),
  };
};

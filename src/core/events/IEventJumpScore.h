/*
 * Pairs Achievement.AddJumpScore with its handler; Achievement.JumpScoreCalculated is a distinct
 * value, bound in IEventJumpScoreCalculated.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventJumpScore : public virtual IEventBase {
 public:
  virtual void AddJumpScore(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventJumpScore, AddJumpScore, EventType::Achievement::AddJumpScore),
  };
};

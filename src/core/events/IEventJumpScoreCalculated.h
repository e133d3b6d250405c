/*
 * Pairs Achievement.JumpScoreCalculated with its handler, so a listener can take the calculated
 * score event without also handling AddJumpScore.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventJumpScoreCalculated : public virtual IEventBase {
 public:
  virtual void JumpScoreCalculated(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventJumpScoreCalculated, JumpScoreCalculated, EventType::Achievement::JumpScoreCalculated),
  };
};

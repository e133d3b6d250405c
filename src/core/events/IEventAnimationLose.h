/*
 * Pairs Animation.Lose with LoseAnimation; the win counterpart lives in IEventAnimationWin, so a
 * listener can take either one alone.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventAnimationLose : public virtual IEventBase {
 public:
  virtual void LoseAnimation(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventAnimationLose, LoseAnimation, EventType::Animation::Lose),
  };
};

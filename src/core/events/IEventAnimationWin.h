/*
 * Pairs Animation.Win with WinAnimationComplete; the handler's name says complete although the
 * value it answers is plain Win.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventAnimationWin : public virtual IEventBase {
 public:
  virtual void WinAnimationComplete(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventAnimationWin, WinAnimationComplete, EventType::Animation::Win),
  };
};

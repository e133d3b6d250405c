/*
 * Pairs Tutorial.TutorialWinView with its handler, keeping it apart from Game.PlayerWin, which is
 * bound in IEventGameWin.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTutorialWinView : public virtual IEventBase {
 public:
  virtual void TutorialWinView(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTutorialWinView, TutorialWinView, EventType::Tutorial::TutorialWinView),
  };
};

/*
 * Pairs InputManager.InputBlock with its handler, apart from the directional values that
 * IEventInput binds from the Input group.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventInputManager : public virtual IEventBase {
 public:
  virtual void InputBlock(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventInputManager, InputBlock, EventType::InputManager::InputBlock),
  };
};

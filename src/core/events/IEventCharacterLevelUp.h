/*
 * Pairs Character.LevelUp with CharacterLevelUp, separately from Character.Remove, so a listener
 * can follow level changes without handling removal.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventCharacterLevelUp : public virtual IEventBase {
 public:
  virtual void CharacterLevelUp(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventCharacterLevelUp, CharacterLevelUp, EventType::Character::LevelUp),
  };
};

/*
 * Pairs Character.Remove with Remove; CharacterManager.RemoveCharacter is a different value,
 * answered through IEventCharacterManager.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventCharacterRemove : public virtual IEventBase {
 public:
  virtual void Remove(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventCharacterRemove, Remove, EventType::Character::Remove),
  };
};

/*
 * Pairs TableDestroyed with its handler; the value belongs to the CharacterManager group, whereas
 * DestroyTable belongs to Level.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventTableDestroyed : public virtual IEventBase {
 public:
  virtual void TableDestroyed(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventTableDestroyed, TableDestroyed, EventType::CharacterManager::TableDestroyed),
  };
};

/*
 * Listener interface for EventType::Upgrade::UpgradeLevelUp, delivered to I_UpgradeLevelUp.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

/* Virtual inheritance lets one class implement several listener interfaces and still hold one
   IEventBase. */
class IUpgradeLevelUp : public virtual IEventBase {
 public:
  virtual void I_UpgradeLevelUp(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IUpgradeLevelUp, I_UpgradeLevelUp, EventType::Upgrade::UpgradeLevelUp),
  };
};

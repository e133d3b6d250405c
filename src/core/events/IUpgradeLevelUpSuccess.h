/*
 * Listener interface for EventType::Upgrade::UpgradeLevelUpSuccess; the kBindings entry names the
 * interface, its handler and the event type, which must stay matched.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IUpgradeLevelUpSuccess : public virtual IEventBase {
 public:
  virtual void I_UpgradeLevelUpSuccess(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IUpgradeLevelUpSuccess, I_UpgradeLevelUpSuccess, EventType::Upgrade::UpgradeLevelUpSuccess),
  };
};

/*
 * Listener interface for EventType::Upgrade::UpgradeLevelUpAD, which has its own handler and
 * binding, separate from those of the plain UpgradeLevelUp event.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IUpgradeLevelUpAD : public virtual IEventBase {
 public:
  virtual void I_UpgradeLevelUpAD(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IUpgradeLevelUpAD, I_UpgradeLevelUpAD, EventType::Upgrade::UpgradeLevelUpAD),
  };
};

/*
 * Listener interface for one event: kBindings ties the handler I_OfflineIncome to
 * EventType::Upgrade::OfflineIncome, and implementers override that handler.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IOfflineIncome : public virtual IEventBase {
 public:
  virtual void I_OfflineIncome(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IOfflineIncome, I_OfflineIncome, EventType::Upgrade::OfflineIncome),
  };
};

/*
 * Ties Upgrade.CollectOfflineIncome to one handler; the similarly named
 * Analytics.OfflineIncomeCollect is a different value, bound in IEventAnalytics.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class ICollectOfflineIncome : public virtual IEventBase {
 public:
  virtual void I_CollectOfflineIncome(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(ICollectOfflineIncome, I_CollectOfflineIncome, EventType::Upgrade::CollectOfflineIncome),
  };
};

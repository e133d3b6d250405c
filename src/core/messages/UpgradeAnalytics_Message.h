/*
 * Pairs an upgrade with an integer value for travel as a payload, by default OfflineIncome and 0.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/Upgrade.h"
#include "core/messages/Message.h"

class UpgradeAnalytics_Message : public Message {
 public:
  UpgradeAnalytics_Message() = default;
  UpgradeAnalytics_Message(Upgrade upgradeType, int upgradeValue);

  nlohmann::json ToJson() const override;

  Upgrade UpgradeType = Upgrade::OfflineIncome;
  int UpgradeValue = 0;
};

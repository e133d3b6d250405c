/*
 * A payload record naming one upgrade, built from the enumeration or a plain integer.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/Upgrade.h"
#include "core/messages/Message.h"

// Type holds an Upgrade value.
class UpgradeLevelUp_Message : public Message {
 public:
  UpgradeLevelUp_Message() = default;
  explicit UpgradeLevelUp_Message(Upgrade type);
  explicit UpgradeLevelUp_Message(int type);

  nlohmann::json ToJson() const override;

  // The default equals Upgrade::OfflineIncome.
  int Type = 0;
};

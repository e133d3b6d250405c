#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

// Type holds an Upgrade value.
class UpgradeLevelUpAD_Message : public Message {
 public:
  UpgradeLevelUpAD_Message() = default;
  // The tab index, which equals the Upgrade value.
  explicit UpgradeLevelUpAD_Message(int tabIndex);

  nlohmann::json ToJson() const override;

  int Type = 0;
};

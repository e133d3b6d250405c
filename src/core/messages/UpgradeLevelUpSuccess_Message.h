/*
 * Payload record that tells which upgrade succeeded, held as a plain int so no cast is needed for
 * JSON.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

// Type holds an Upgrade value.
class UpgradeLevelUpSuccess_Message : public Message {
 public:
  UpgradeLevelUpSuccess_Message() = default;
  explicit UpgradeLevelUpSuccess_Message(int type);

  nlohmann::json ToJson() const override;

  int Type = 0;
};

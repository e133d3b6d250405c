/*
 * Payload record that pairs a bot's id with its readiness to jump.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class BotJumpInfo : public Message {
 public:
  BotJumpInfo() = default;

  nlohmann::json ToJson() const override;

  bool IsReadyToJump = false;
  int BotId = 0;
};

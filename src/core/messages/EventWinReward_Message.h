#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

// Declared; its event travels without payload.
class EventWinReward_Message : public Message {
 public:
  EventWinReward_Message() = default;

  nlohmann::json ToJson() const override;
};

/*
 * Payload record that carries the chosen location and whether to update now; by default location 0
 * without an immediate update.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class IEventSelectNewLocation_Message : public Message {
 public:
  IEventSelectNewLocation_Message() = default;
  IEventSelectNewLocation_Message(int locationId, bool updateNow);

  nlohmann::json ToJson() const override;

  int LocationId = 0;
  bool UpdateNow = false;
};

/*
 * Payload record whose one flag covers both directions: true for an active block screen, false for
 * an inactive one.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class ShowHideADBlockScreen_Message : public Message {
 public:
  ShowHideADBlockScreen_Message() = default;
  explicit ShowHideADBlockScreen_Message(bool isActive);

  nlohmann::json ToJson() const override;

  bool IsActive = false;
};

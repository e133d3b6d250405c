/*
 * Payload record that carries the id of the location to preview; the constructor's parameter calls
 * it a level id.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class ShowLevelPreview_Message : public Message {
 public:
  ShowLevelPreview_Message() = default;
  explicit ShowLevelPreview_Message(int levelId);

  nlohmann::json ToJson() const override;

  int LocationId = 0;
};

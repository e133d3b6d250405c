/*
 * Payload record that carries the id of the location selected in the preview, 0 by default.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class SelectLevelPreview_Message : public Message {
 public:
  SelectLevelPreview_Message() = default;
  explicit SelectLevelPreview_Message(int locationId);

  nlohmann::json ToJson() const override;

  int LocationId = 0;
};

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

// Declared; its event travels without payload.
class HideLevelPreview_Message : public Message {
 public:
  HideLevelPreview_Message() = default;

  nlohmann::json ToJson() const override;
};

/*
 * Payload record that carries the multiplier for collected offline income.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

// Ratio multiplies the offline income.
class CollectOfflineIncome_Message : public Message {
 public:
  CollectOfflineIncome_Message() = default;
  explicit CollectOfflineIncome_Message(int ratio);

  nlohmann::json ToJson() const override;

  // One is the neutral multiplier, so a default-made record leaves the income unchanged.
  int Ratio = 1;
};

/*
 * Payload record that carries the time spent offline and the money earned for it, both zero by
 * default.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class OfflineIncome_Message : public Message {
 public:
  OfflineIncome_Message() = default;
  // Time first, unlike the fields.
  OfflineIncome_Message(int time, int money);

  nlohmann::json ToJson() const override;

  int Money = 0;
  int Time = 0;
};

/*
 * Payload record that names an achievement ladder and a level on it, by default CurrentKill at
 * level 0.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"
#include "data/AchievementType.h"

class NewAchievementMessage : public Message {
 public:
  NewAchievementMessage() = default;

  nlohmann::json ToJson() const override;

  AchievementType Type = AchievementType::CurrentKill;
  int Level = 0;
};

/*
 * Carries an achievement type and a level as a payload, by default CurrentKill and 0.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/AchievementType.h"
#include "core/messages/Message.h"

class NewAchievementMessage : public Message {
 public:
  NewAchievementMessage() = default;

  nlohmann::json ToJson() const override;

  AchievementType Type = AchievementType::CurrentKill;
  int Level = 0;
};

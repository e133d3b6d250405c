#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/messages/Message.h"

// Each emitter fills only the fields its event uses.
class EventAnalytics_Message : public Message {
 public:
  EventAnalytics_Message() = default;

  nlohmann::json ToJson() const override;

  int LocationId = 0;
  int LocationProgress = 0;
  std::string LocationName;
  int Level = 0;
  int SkinId = 0;
  int AchievementId = 0;
  int TutorialStage = 0;
};

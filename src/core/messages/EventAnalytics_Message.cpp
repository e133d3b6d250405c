/*
 * Writes the whole analytics record to JSON. Fields an emitter left alone still appear, with their
 * defaults of zero or an empty string.
 */
#include "core/messages/EventAnalytics_Message.h"

#include <nlohmann/json.hpp>

nlohmann::json EventAnalytics_Message::ToJson() const {
  return {{"LocationId", LocationId},
          {"LocationProgress", LocationProgress},
          {"LocationName", LocationName},
          {"Level", Level},
          {"SkinId", SkinId},
          {"AchievementId", AchievementId},
          {"TutorialStage", TutorialStage}};
}

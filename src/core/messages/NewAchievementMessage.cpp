/*
 * Writes the achievement's type as an integer beside its level.
 */
#include "core/messages/NewAchievementMessage.h"

#include <nlohmann/json.hpp>

nlohmann::json NewAchievementMessage::ToJson() const { return {{"Type", static_cast<int>(Type)}, {"Level", Level}}; }

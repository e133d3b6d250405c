/*
 * Serializes to an empty object, not null, since there are no fields.
 */
#include "core/messages/EventWinReward_Message.h"

#include <nlohmann/json.hpp>

nlohmann::json EventWinReward_Message::ToJson() const { return nlohmann::json::object(); }

/*
 * Writes the jump flag and the bot's id to JSON.
 */
#include "core/messages/BotJumpInfo.h"

#include <nlohmann/json.hpp>

nlohmann::json BotJumpInfo::ToJson() const { return {{"IsReadyToJump", IsReadyToJump}, {"BotId", BotId}}; }

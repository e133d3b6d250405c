/*
 * Stores the given level id as LocationId, which is also its JSON key.
 */
#include "core/messages/ShowLevelPreview_Message.h"

#include <nlohmann/json.hpp>

ShowLevelPreview_Message::ShowLevelPreview_Message(int levelId) : LocationId(levelId) {}

nlohmann::json ShowLevelPreview_Message::ToJson() const { return {{"LocationId", LocationId}}; }

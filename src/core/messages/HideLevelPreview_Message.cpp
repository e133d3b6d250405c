/*
 * Serializes to an empty object, not null, since there are no fields.
 */
#include "core/messages/HideLevelPreview_Message.h"

#include <nlohmann/json.hpp>

nlohmann::json HideLevelPreview_Message::ToJson() const { return nlohmann::json::object(); }

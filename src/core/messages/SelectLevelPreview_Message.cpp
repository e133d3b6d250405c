/*
 * Stores the selected location's id and writes it to JSON under "LocationId", without checking it.
 */
#include "core/messages/SelectLevelPreview_Message.h"

#include <nlohmann/json.hpp>

SelectLevelPreview_Message::SelectLevelPreview_Message(int locationId) : LocationId(locationId) {}

nlohmann::json SelectLevelPreview_Message::ToJson() const { return {{"LocationId", LocationId}}; }

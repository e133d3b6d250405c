/*
 * Fills the record from an advertisement kind and writes that kind to JSON as an integer.
 */
#include "core/messages/ADLoaded_Message.h"

#include <nlohmann/json.hpp>

ADLoaded_Message::ADLoaded_Message(::ADType type) : ADType(type) {}

nlohmann::json ADLoaded_Message::ToJson() const { return {{"ADType", static_cast<int>(ADType)}}; }

#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/EventValue.h"
#include "core/Payload.h"

// Builds the message record an event carries from an object of its fields (the keys its
// ToJson writes). nullopt, with the reason in `problem`, for events without a record or for
// fields of the wrong kind.
std::optional<Payload> RecordFromJson(EventValue event, const nlohmann::json& fields, std::string& problem);

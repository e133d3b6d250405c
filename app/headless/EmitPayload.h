#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/EventValue.h"
#include "core/Payload.h"

// The payload a script line gives for an event: null, true/false, an integer, a number,
// [x,y] (a cell), [[x,y],id] (a cell and a die), or an object of the fields of the message
// record the event carries. nullopt, with the reason in `problem`, when it cannot be read.
std::optional<Payload> EmitPayload(EventValue event, const nlohmann::json& json, std::string& problem);

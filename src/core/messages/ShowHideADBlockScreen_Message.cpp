/*
 * Stores the block screen's state and writes it to JSON as a boolean.
 */
#include "core/messages/ShowHideADBlockScreen_Message.h"

#include <nlohmann/json.hpp>

ShowHideADBlockScreen_Message::ShowHideADBlockScreen_Message(bool isActive) : IsActive(isActive) {}

nlohmann::json ShowHideADBlockScreen_Message::ToJson() const { return {{"IsActive", IsActive}}; }

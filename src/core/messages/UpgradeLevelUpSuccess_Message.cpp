/*
 * Stores the upgrade's integer value and writes it to JSON without a range check.
 */
#include "core/messages/UpgradeLevelUpSuccess_Message.h"

#include <nlohmann/json.hpp>

UpgradeLevelUpSuccess_Message::UpgradeLevelUpSuccess_Message(int type) : Type(type) {}

nlohmann::json UpgradeLevelUpSuccess_Message::ToJson() const { return {{"Type", Type}}; }

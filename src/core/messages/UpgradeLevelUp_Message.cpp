/*
 * Accepts an upgrade as an enumerator or an integer and stores an int either way, so both forms
 * serialize alike.
 */
#include "core/messages/UpgradeLevelUp_Message.h"

#include <nlohmann/json.hpp>

UpgradeLevelUp_Message::UpgradeLevelUp_Message(Upgrade type) : Type(static_cast<int>(type)) {}

UpgradeLevelUp_Message::UpgradeLevelUp_Message(int type) : Type(type) {}

nlohmann::json UpgradeLevelUp_Message::ToJson() const { return {{"Type", Type}}; }

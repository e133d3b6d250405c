/*
 * Stores the tab index as Type and writes that integer to JSON.
 */
#include "core/messages/UpgradeLevelUpAD_Message.h"

#include <nlohmann/json.hpp>

UpgradeLevelUpAD_Message::UpgradeLevelUpAD_Message(int tabIndex) : Type(tabIndex) {}

nlohmann::json UpgradeLevelUpAD_Message::ToJson() const { return {{"Type", Type}}; }

/*
 * Stores which upgrade was made and its value, and writes both to JSON with the upgrade as an
 * integer.
 */
#include "core/messages/UpgradeAnalytics_Message.h"

#include <nlohmann/json.hpp>

UpgradeAnalytics_Message::UpgradeAnalytics_Message(Upgrade upgradeType, int upgradeValue)
    : UpgradeType(upgradeType), UpgradeValue(upgradeValue) {}

nlohmann::json UpgradeAnalytics_Message::ToJson() const {
  return {{"UpgradeType", static_cast<int>(UpgradeType)}, {"UpgradeValue", UpgradeValue}};
}

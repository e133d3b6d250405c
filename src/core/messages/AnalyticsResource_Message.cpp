/*
 * Stores a resource flow and writes it to JSON, with the three enumerations as integers.
 */
#include "core/messages/AnalyticsResource_Message.h"

#include <nlohmann/json.hpp>

AnalyticsResource_Message::AnalyticsResource_Message(FlowType flowType, ItemType itemType, ItemId itemId, int amount)
    : FlowTypeValue(flowType), ItemTypeValue(itemType), ItemIdValue(itemId), Amount(amount) {}

nlohmann::json AnalyticsResource_Message::ToJson() const {
  // The keys repeat the field names, "Value" suffix included, so a Source flow gives
  // "FlowTypeValue": 1.
  return {{"FlowTypeValue", static_cast<int>(FlowTypeValue)},
          {"ItemTypeValue", static_cast<int>(ItemTypeValue)},
          {"ItemIdValue", static_cast<int>(ItemIdValue)},
          {"Amount", Amount}};
}

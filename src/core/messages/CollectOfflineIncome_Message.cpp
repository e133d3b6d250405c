/*
 * Stores the income multiplier and writes it to JSON unchanged, without a range check.
 */
#include "core/messages/CollectOfflineIncome_Message.h"

#include <nlohmann/json.hpp>

CollectOfflineIncome_Message::CollectOfflineIncome_Message(int ratio) : Ratio(ratio) {}

nlohmann::json CollectOfflineIncome_Message::ToJson() const { return {{"Ratio", Ratio}}; }

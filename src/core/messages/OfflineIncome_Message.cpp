/*
 * Stores an offline period and its income and writes both to JSON.
 */
#include "core/messages/OfflineIncome_Message.h"

#include <nlohmann/json.hpp>

// Both parameters are int, so swapped arguments still compile: (3600, 50) means Time 3600 and
// Money 50.
OfflineIncome_Message::OfflineIncome_Message(int time, int money) : Money(money), Time(time) {}

nlohmann::json OfflineIncome_Message::ToJson() const { return {{"Money", Money}, {"Time", Time}}; }

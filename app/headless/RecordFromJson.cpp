#include "app/headless/RecordFromJson.h"

#include <nlohmann/json.hpp>

std::optional<Payload> RecordFromJson(EventValue event, const nlohmann::json& /*fields*/, std::string& problem) {
  problem = event.FullName() + " carries no message record";
  return std::nullopt;
}

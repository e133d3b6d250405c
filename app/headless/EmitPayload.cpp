/*
 * Tries the shapes of a JSON value in turn, and the first that matches decides the payload.
 * Numbers are range-checked before the library casts them, and objects go to RecordFromJson, which
 * calls back here for payloads nested in a record.
 */
#include "app/headless/EmitPayload.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/headless/RecordFromJson.h"

namespace {

bool FitsInt(const nlohmann::json& json) {
  // Unsigned values are compared unsigned: 18446744073709551615 read as int64_t would turn into -1
  // and seem to fit.
  if (json.is_number_unsigned()) return json.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  auto value = json.get<std::int64_t>();
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool IsCell(const nlohmann::json& json) {
  // The size is tested before json[0] and json[1], since indexing a const array past its end is
  // undefined.
  return json.is_array() && json.size() == 2 && json[0].is_number_integer() && json[1].is_number_integer() &&
         FitsInt(json[0]) && FitsInt(json[1]);
}

engine::Vector2Int ToCell(const nlohmann::json& json) { return {json[0].get<int>(), json[1].get<int>()}; }

}  // namespace

std::optional<Payload> EmitPayload(EventValue event, const nlohmann::json& json, std::string& problem) {
  if (json.is_null()) return Payload{};
  if (json.is_boolean()) return Payload{json.get<bool>()};
  if (json.is_number_integer()) {
    if (FitsInt(json)) return Payload{json.get<int>()};
    problem = "the integer payload does not fit in 32 bits";
    return std::nullopt;
  }
  if (json.is_number_float()) {
    // 1e39 is refused here, as a float ends near 3.4e38.
    if (std::fabs(json.get<double>()) <= std::numeric_limits<float>::max()) return Payload{json.get<float>()};
    problem = "the number payload is out of range";
    return std::nullopt;
  }
  if (IsCell(json)) return Payload{ToCell(json)};
  if (json.is_array() && json.size() == 2 && IsCell(json[0]) && json[1].is_number_integer() && FitsInt(json[1])) {
    return Payload{ToCell(json[0]), json[1].get<int>()};
  }
  if (json.is_object()) return RecordFromJson(event, json, problem);
  problem = "the payload must be null, a boolean, a number, [x,y], [[x,y],id] or a record object";
  return std::nullopt;
}

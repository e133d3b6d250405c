#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

// How the records kept in the saved files are written, field by field in declaration order, and
// the readers the configuration's field readers do not already provide.

class JsonReader;
struct CustomizeRequirement;
struct DiceCustomize;
struct Location;
struct LocationProgress;
struct LocationRequirement;
struct ResourceAmount;

nlohmann::ordered_json WriteFields(const CustomizeRequirement& record);
nlohmann::ordered_json WriteFields(const DiceCustomize& record);
nlohmann::ordered_json WriteFields(const Location& record);
nlohmann::ordered_json WriteFields(const LocationProgress& record);
nlohmann::ordered_json WriteFields(const LocationRequirement& record);
nlohmann::ordered_json WriteFields(const ResourceAmount& record);

void ReadFields(const JsonReader& reader, LocationProgress& record);

// JsonReader has no 64-bit integers: reads member `key` of `object` into `field` when present.
// Throws ConfigError naming `source` and the key when it is no whole number that fits.
void ReadInt64(const nlohmann::json& object, std::string_view key, std::int64_t& field, std::string_view source);

// Writes every record of the list with WriteFields.
template <class Record>
nlohmann::ordered_json WriteList(const std::vector<Record>& records) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Record& record : records) list.push_back(WriteFields(record));
  return list;
}

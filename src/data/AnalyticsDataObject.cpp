/*
 * Creates, reads and writes the analytics identity record. Parse starts from a default record and
 * overwrites it field by field, and ToJson writes the same three keys back.
 */
#include "data/AnalyticsDataObject.h"

#include <nlohmann/json.hpp>

#include "data/JsonReader.h"

AnalyticsDataObject AnalyticsDataObject::Fresh(std::string_view deviceIdentifier) {
  AnalyticsDataObject record;
  record.CustomUserId = deviceIdentifier;
  return record;
}

AnalyticsDataObject AnalyticsDataObject::Parse(std::string_view json, std::string_view source) {
  const nlohmann::json document = JsonReader::ParseDocument(json, source);
  const JsonReader r(document, source);
  // Checked before the reads by key, which need an object.
  if (!document.is_object()) r.Fail("expected an object");
  AnalyticsDataObject record;
  r.Read("CustomUserId", record.CustomUserId);
  r.Read("TutorialStarted", record.TutorialStarted);
  r.Read("Registrated", record.Registrated);
  return record;
}

std::string AnalyticsDataObject::ToJson() const {
  // ordered_json keeps the keys in this order; plain json would sort them.
  const nlohmann::ordered_json json{
      {"CustomUserId", CustomUserId}, {"TutorialStarted", TutorialStarted}, {"Registrated", Registrated}};
  // The replace handler substitutes U+FFFD for invalid UTF-8, where the default handler would
  // throw.
  return json.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

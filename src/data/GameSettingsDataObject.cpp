/*
 * Turns the sound and vibration switches into JSON text and back. Parse lays the document over a
 * default record, so an absent key leaves its switch on.
 */
#include "data/GameSettingsDataObject.h"

#include <nlohmann/json.hpp>

#include "data/JsonReader.h"

GameSettingsDataObject GameSettingsDataObject::Parse(std::string_view json, std::string_view source) {
  const nlohmann::json document = JsonReader::ParseDocument(json, source);
  const JsonReader r(document, source);
  if (!document.is_object()) r.Fail("expected an object");
  GameSettingsDataObject record;
  // Reading members directly, not through Get, lets unknown keys pass.
  r.Read("EnableMusic", record.EnableMusic);
  r.Read("EnableSounds", record.EnableSounds);
  r.Read("EnableVibration", record.EnableVibration);
  return record;
}

std::string GameSettingsDataObject::ToJson() const {
  return nlohmann::ordered_json{{"EnableMusic", EnableMusic}, {"EnableSounds", EnableSounds}, {"EnableVibration", EnableVibration}}.dump();
}

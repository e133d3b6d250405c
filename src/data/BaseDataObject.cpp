/*
 * Loads the game's configuration from JSON and completes it with derived data. Load reads the file
 * and hands its text to Parse, which fills the lists, then builds the dictionaries from them and
 * applies the fog colour strings. The source name travels along so that errors can name the file.
 */
#include "data/BaseDataObject.h"

#include <fmt/format.h>

#include "data/ConfigError.h"
#include "data/ConfigFields.h"
#include "data/JsonReader.h"
#include "data/LookupTable.h"
#include "engine/platform/TextFile.h"

BaseDataObject BaseDataObject::Parse(std::string_view json, std::string_view sourceName) {
  const nlohmann::json document = JsonReader::ParseDocument(json, sourceName);
  BaseDataObject data;
  JsonReader(document, sourceName).Get(data);
  // Must follow Get, because the dictionaries are built from the lists it fills.
  data.BuildLookupTables(sourceName);
  data.ApplyFogColorStrings();
  return data;
}

BaseDataObject BaseDataObject::Load(const std::filesystem::path& file) {
  std::optional<std::string> text;
  // Only the read is inside the try: a filesystem error becomes a ConfigError here, a missing file
  // becomes one below, and errors from Parse pass through unchanged.
  try {
    text = engine::TextFile::Read(file);
  } catch (const std::filesystem::filesystem_error& error) {
    throw ConfigError(fmt::format("{}: cannot read the file: {}", file.string(), error.code().message()));
  }
  if (!text) throw ConfigError(fmt::format("{}: cannot read the file: no such file", file.string()));
  return Parse(*text, file.string());
}

void BaseDataObject::BuildLookupTables(std::string_view source) {
  for (std::size_t i = 0; i < LevelDatasList.size(); ++i) {
    // The indexed path, such as "LevelDatasList[2]", identifies the level concerned.
    LevelDatasList[i].BuildLookupTables(source, fmt::format("LevelDatasList[{}]", i));
  }
  TierTypesDictionary =
      BuildLookupTable(TierTypesList, &TierType::Id, {source, "TierTypesDictionary", "TierTypesList"});
  // The :: selects the type, since the member list DiceCustomize hides its name here.
  DiceCustomizeDictionary =
      BuildLookupTable(DiceCustomize, &::DiceCustomize::Id, {source, "DiceCustomizeDictionary", "DiceCustomize"});
  LevelDatasDictionary =
      BuildLookupTable(LevelDatasList, &LevelData::LevelType, {source, "LevelDatasDictionary", "LevelDatasList"});
}

void BaseDataObject::ApplyFogColorStrings() {
  for (Location& location : Locations) location.ApplyFogColorString();
}

/*
 * Copies the buff and zone lists of a level record into maps keyed by Id, replacing their earlier
 * contents.
 */
#include "data/LevelData.h"

#include "data/LookupTable.h"

void LevelData::BuildLookupTables(std::string_view source, std::string_view path) {
  const auto name = [&](std::string_view member) { return fmt::format("{}.{}", path, member); };
  // The names are views of temporary strings, which live until the statement ends.
  BuffDictionary = BuildLookupTable(BuffList, &Buff::Id, {source, name("BuffDictionary"), name("BuffList")});
  UnsafeZoneDictionary =
      BuildLookupTable(UnsafeZoneList, &UnsafeZone::Id, {source, name("UnsafeZoneDictionary"), name("UnsafeZoneList")});
  CustomZoneDictionary =
      BuildLookupTable(CustomZoneList, &CustomZone::Id, {source, name("CustomZoneDictionary"), name("CustomZoneList")});
}

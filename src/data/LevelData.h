#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/Bot.h"
#include "data/Buff.h"
#include "data/CustomZone.h"
#include "data/LevelType.h"
#include "data/UnsafeZone.h"

// Tuning of one level kind: what the generator places and which bots appear.
struct LevelData {
  ::LevelType LevelType = ::LevelType::Standart;
  std::vector<Buff> BuffList;
  std::map<TableType, Buff> BuffDictionary;  // built
  int ElementsInLine = 0;
  int ChanceOfSecondTableAppear = 0;
  std::vector<UnsafeZone> UnsafeZoneList;
  std::map<TableType, UnsafeZone> UnsafeZoneDictionary;  // built
  std::vector<CustomZone> CustomZoneList;
  std::map<TableType, CustomZone> CustomZoneDictionary;  // built
  int CellsCountBeforeNextSlider = 0;
  int MinimumLevelLength = 0;
  int MaximumLevelLength = 0;
  std::vector<Bot> BotList;

  // Builds the three dictionaries from their lists; `path` names this record in errors.
  void BuildLookupTables(std::string_view source, std::string_view path);
};

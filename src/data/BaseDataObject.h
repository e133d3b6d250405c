#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ResourceAmount.h"
#include "data/Achievement.h"
#include "data/Dice.h"
#include "data/DiceCustomize.h"
#include "data/LevelData.h"
#include "data/LevelRow.h"
#include "data/Location.h"
#include "data/TierType.h"
#include "data/TutorialStageData.h"
#include "data/UpgradeData.h"
#include "engine/math/Vector2Int.h"

// All tuning of the game, read once from the configuration document. The field names are the
// document's keys; a key that is missing leaves its field at the default below.
struct BaseDataObject {
  float TableOffset = 0;
  int DistanceBetweenTable = 0;
  int DefaultPlayerId = 0;
  int PlayerStartPosition = 0;
  int NumberOfLinesAfterFinish = 0;
  int TitleLoaderOffset = 0;
  std::vector<int> BotStarts;
  int MinimumFrontSpawnDistanceBetweenPlayerAndBot = 0;
  int MaximumFrontSpawnDistanceBetweenPlayerAndBot = 0;
  int BotLevelEndCreatingOffset = 0;
  int ColorizeBotLevelDifference = 0;
  int MaxDistanceBetweenPlayerAndBotBeforeKill = 0;
  int NewGameCountWithoutAD = 0;
  int ElementsInDictionary = 0;
  int ObjectsLineOnScene = 0;
  std::vector<LevelData> LevelDatasList;
  std::map<LevelType, LevelData> LevelDatasDictionary;  // built
  std::vector<std::string> WinTitleText;
  std::vector<std::string> LoseTitleText;
  std::vector<Dice> DiceList;
  int BackgroundObjectsOffset = 0;
  std::vector<::TutorialStageData> TutorialStageData;
  std::vector<Achievement> AchievementsList;
  std::vector<::DiceCustomize> DiceCustomize;
  std::map<int, ::DiceCustomize> DiceCustomizeDictionary;  // built
  std::vector<Location> Locations;
  std::vector<TierType> TierTypesList;
  std::map<int, TierType> TierTypesDictionary;  // built
  int RewardForWatchingAD = 0;
  int IncomeIntervalOffline = 0;
  int MaximumIncomeTimeOffline = 0;
  std::vector<UpgradeData> UpgradeDataList;
  int AD_OfflineIncomeRatio = 0;
  int AD_WinRewardRatio = 0;
  int AD_UpgradeCount = 0;
  int D2LevelPointCount = 0;
  int FragPointCount = 0;
  std::vector<LevelRow> LevelPreview;
  engine::Vector2Int LevelPreviewBotStartPosition;

  ResourceAmount ResourceForWatchingAD() const { return {ResourceType::MONEY, RewardForWatchingAD}; }

  // Reads a configuration document and builds the lookup tables. `sourceName` names the
  // document in errors. Throws ConfigError when the text is no JSON object of this shape or a
  // lookup table would get a key twice. Use ConfigValidator to check what the game relies on.
  static BaseDataObject Parse(std::string_view json, std::string_view sourceName);
  // Parse of the file's contents; a missing or unreadable file is a ConfigError too.
  static BaseDataObject Load(const std::filesystem::path& file);

 private:
  void BuildLookupTables(std::string_view source);
  void ApplyFogColorStrings();
};

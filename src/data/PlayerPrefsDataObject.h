#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ResourceAmount.h"
#include "data/DiceCustomize.h"
#include "data/LevelType.h"
#include "data/Location.h"
#include "data/LocationProgress.h"

struct BaseDataObject;
struct LevelData;

// The player's progress, kept enciphered in "pp.dat". The field names are the file's JSON keys.
struct PlayerPrefsDataObject {
  using ResourceType = ::ResourceAmount;

  std::int64_t ExitTime = 0;  // Unix seconds of the last pause or quit
  std::vector<int> UpgradeLevels;
  std::vector<bool> UpgradeWithAD;
  std::vector<int> OpenedLocations;
  LevelType CurrentLevelData = LevelType::Standart;  // stored, not used
  int CurrentDiceCustomizeIndex = 0;
  DiceCustomize CurrentDiceCustomize;
  std::int64_t LastDayWhenGameRunsTimeStamp = 0;
  std::chrono::year_month_day LastDayWhenGameRuns{};  // not stored: the local date of the stamp, set by Parse
  std::vector<int> AchievementLevel;
  std::vector<int> AchievementScore;
  std::vector<ResourceType> Resources;  // stale between saves: the resource store is the live source
  Location CurrentLocation;
  int CurrentLocationIndex = 0;
  std::vector<::LocationProgress> LocationProgress;
  std::vector<int> BuyedCustomize;
  int TutorialStage = 0;

  // The record of a first launch.
  static PlayerPrefsDataObject Fresh(const BaseDataObject& config);
  // Reads the file's JSON over a fresh record (a missing key keeps its fresh value) and repairs
  // it against the configuration. Throws ConfigError, naming `source`, for text that is no JSON
  // object of this shape or a time stamp that is no date.
  static PlayerPrefsDataObject Parse(std::string_view json, const BaseDataObject& config,
                                     std::string_view source = "pp.dat");
  // Gives every configured location a progress entry, inserted at its position.
  static void CheckPlayerData(PlayerPrefsDataObject& record, const BaseDataObject& config);

  // Indented JSON, the plaintext of "pp.dat".
  std::string ToJson() const;

  // Bonus every StandartLevelCount-th level of the current location (-1: every level, 0: none).
  LevelType CurrentLevelType() const;
  // The configuration's level data of the level to play next.
  const LevelData& CurrentLevelDataValue(const BaseDataObject& config) const;

 private:
  void ReadFields(const nlohmann::json& document, std::string_view source);
  void ReadExitTime(const nlohmann::json& document, std::string_view source);
  void RepairSkin(const BaseDataObject& config, std::string_view source);
  void RepairLocation(const BaseDataObject& config, std::string_view source);
  void PadIndexedLists();
};

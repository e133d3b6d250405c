#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/AnalyticsDataObject.h"
#include "data/BaseDataObject.h"
#include "data/GameSettingsDataObject.h"
#include "data/PlayerPrefsDataObject.h"

// Owner of the configuration and of the three saved records, loaded together at the first use.
// A saved file that cannot be read is tried from its ".old" copy, and is kept aside as ".bad";
// only when neither gives a record does a fresh one take its place (and is saved at once).
class DataManager {
 public:
  using BaseDataObject = ::BaseDataObject;

  struct Settings {
    // Empty: the records live in memory only; nothing is read or written.
    std::filesystem::path dataFolder;
    std::string deviceIdentifier;
    // Unset: the built-in configuration.
    std::optional<std::filesystem::path> configPath;
  };

  static constexpr std::string_view kPlayerPrefsFile = "pp.dat";
  static constexpr std::string_view kGameSettingsFile = "gs.dat";
  static constexpr std::string_view kAnalyticsDataFile = "ad.dat";

  DataManager() = delete;

  // Before the first use; forgets anything loaded.
  static void Configure(Settings settings);
  // The same with the configuration already read from settings.configPath and checked by a
  // caller that had to check it first: it is not read again.
  static void Configure(Settings settings, BaseDataObject checkedConfiguration);
  // Runs the start sequence unless it has run. Throws ConfigError for a configuration that
  // cannot be used; the next call tries again.
  static void EnsureLoaded();

  static const BaseDataObject& BaseData();
  // While the start sequence has not made a record yet, its getter logs "Data is null" and
  // hands out an empty record.
  static PlayerPrefsDataObject& PlayerData();
  // The level kind the player's progress in the current location calls for.
  static const LevelData& CurrentLevelData() { return PlayerData().CurrentLevelDataValue(BaseData()); }
  static GameSettingsDataObject& GameSettings();
  static AnalyticsDataObject& AnalyticsData();

  // Each writes its whole file crash-safely; false after logging the file and the reason when
  // the write fails, in which case the previous file stays as it was.
  static bool SavePlayerData();
  static bool SaveGameSettings();
  static bool SaveAnalyticsData();

  // Forgets everything, the settings too (tests).
  static void Reset();

 private:
  struct State;
  static State& state();

  static void Load();
  static void LoadConfiguration();
  static void LoadPlayerData();
  static void LoadGameSettings();
  static void LoadAnalyticsData();
  static std::filesystem::path PathOf(std::string_view file);
  // Serialises in memory first, so a failure there leaves the file untouched too.
  static bool Write(std::string_view file, const std::function<std::string()>& contents);
};

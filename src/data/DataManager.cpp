/*
 * Loads the configuration and the three saved records together on first access, hands them out by
 * reference and writes the records back on request. The static methods share one State held by
 * GameSession; getters and save methods first make sure that it is loaded. A saved record comes
 * from its file, else from the older copy, else it is made fresh, and unreadable copies are moved
 * aside. Configure has to come before the first access it should affect, since it drops whatever
 * was loaded. An empty data folder keeps the records in memory.
 */
#include "data/DataManager.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <utility>

#include "assets/BuiltInConfig.h"
#include "core/GameSession.h"
#include "core/LogSystem.h"
#include "data/AES.h"
#include "data/ConfigValidator.h"
#include "data/ResourceManager.h"
#include "data/SaveDataError.h"
#include "data/SaveFile.h"
#include "data/SaveKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBuiltInConfigName = "built-in configuration";

void Warn(const std::string& line) {
  LogSystem::Log(line, LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Warning);
}

void LogError(const std::string& line) {
  LogSystem::Log(line, LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
}

// Turns the contents of a file into a record, or throws. TryCopy takes an exception as the sign
// that the copy is unreadable; the path is passed along for the error messages.
template <class Record>
using Decoder = std::function<Record(const std::string& contents, const fs::path& file)>;

template <class Record>
struct Loaded {
  // Empty when no copy could be used; the caller then makes a fresh record.
  std::optional<Record> record;
  bool saveNow = false;  // the file must be written again from the record
};

// One copy of a saved file: nullopt when it is missing or unreadable. An unreadable copy is
// moved aside; `keptAside` turns false when that fails, so that nothing overwrites it.
template <class Record>
std::optional<Record> TryCopy(const fs::path& file, const Decoder<Record>& decode, bool& keptAside) {
  try {
    const std::optional<std::string> contents = SaveFile::Read(file);
    // No contents and no error means there is nothing to move aside, so keptAside stays as it is.
    if (!contents) return std::nullopt;
    return decode(*contents, file);
  } catch (const std::exception& error) {
    Warn(error.what());
  }
  try {
    Warn(fmt::format("{}: kept aside as {}", file.string(), SaveFile::SetAside(file).string()));
  } catch (const std::exception& error) {
    LogError(error.what());
    // Nothing here sets the flag back to true, so a failure with the main file still counts after
    // the older copy has been tried.
    keptAside = false;
  }
  return std::nullopt;
}

// Looks at the entry itself without following links, so a dangling link counts as something. A
// status error other than absence, such as denied access, also counts, because the type is then
// not not_found.
bool SomethingAt(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

template <class Record>
Loaded<Record> LoadWithFallback(const fs::path& file, const Decoder<Record>& decode) {
  bool keptAside = true;
  // Asked before TryCopy, which may move the file away. The answer just decides whether the log
  // speaks of lost data or of a first start.
  const bool existed = SomethingAt(file);
  if (auto record = TryCopy(file, decode, keptAside)) return {std::move(record), false};
  const fs::path old = SaveFile::WithSuffix(file, SaveFile::kOldSuffix);
  const bool oldExisted = SomethingAt(old);
  if (auto record = TryCopy(old, decode, keptAside)) {
    Warn(fmt::format("{}: restored from {}", file.string(), old.string()));
    // The main file is rewritten from the older copy at once, unless an unreadable file could not
    // be moved aside and this save would replace it.
    return {std::move(record), keptAside};
  }
  if (existed || oldExisted) {
    Warn(fmt::format("{}: no copy could be read; a fresh record takes its place", file.string()));
  } else {
    LogSystem::Log(fmt::format("{}: not there yet; a fresh record is made", file.string()),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Log);
  }
  // The same rule for a fresh record: it is saved at once on a first start, or when the unreadable
  // copies are out of the way.
  return {std::nullopt, keptAside};
}

// Puts the file name in front of decryption errors, as AES::Decrypt gets just the contents and the
// password.
std::string Decipher(const std::string& contents, std::string_view password, const fs::path& file) {
  try {
    return AES::Decrypt(contents, password);
  } catch (const SaveDataError& error) {
    throw SaveDataError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Handed out by a getter while its record is missing, so that the caller gets a usable object.
template <class Record>
Record& NullRecord() {
  // One placeholder per record type, cleared on each call. Changes made to it are lost and never
  // reach a file.
  static Record placeholder;
  placeholder = Record{};
  return placeholder;
}

// A record can be missing when a getter is called while loading is still under way, since
// EnsureLoaded then returns at once.
template <class Record>
Record& RecordOrNull(std::optional<Record>& record) {
  if (record) return *record;
  LogSystem::Log("Data is null", LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
  return NullRecord<Record>();
}

}  // namespace

struct DataManager::State {
  Settings settings;
  // Lets calls made during Load pass through EnsureLoaded instead of starting a second load; the
  // saves inside Load depend on this.
  bool loading = false;
  bool loaded = false;
  // Handed in by Configure and moved into baseData by the next load, which does not validate it
  // again.
  std::optional<BaseDataObject> checkedConfiguration;
  std::optional<BaseDataObject> baseData;
  std::optional<PlayerPrefsDataObject> playerData;
  std::optional<GameSettingsDataObject> gameSettings;
  std::optional<AnalyticsDataObject> analyticsData;
};

DataManager::State& DataManager::state() { return GameSession::Get<State>(); }

// Drops the loaded records without saving them, which also ends the references handed out by the
// getters.
void DataManager::Configure(Settings settings) {
  Reset();
  state().settings = std::move(settings);
}

void DataManager::Configure(Settings settings, BaseDataObject checkedConfiguration) {
  // Must come first: it resets the state and would wipe a configuration stored before it.
  Configure(std::move(settings));
  state().checkedConfiguration = std::move(checkedConfiguration);
}

void DataManager::Reset() { state() = State{}; }

void DataManager::EnsureLoaded() {
  State& s = state();
  if (s.loaded || s.loading) return;
  s.loading = true;
  try {
    Load();
  } catch (...) {
    // After a failed load just the settings survive, so the next access starts over instead of
    // meeting half-loaded records. The exception still reaches the caller.
    Settings settings = std::move(s.settings);
    s = State{};
    s.settings = std::move(settings);
    throw;
  }
  s.loading = false;
  s.loaded = true;
}

// The configuration first: the progress record is repaired against it.
void DataManager::Load() {
  LoadConfiguration();
  LoadPlayerData();
  LoadGameSettings();
  LoadAnalyticsData();
}

// A configuration handed in wins over a path, and a path over the built-in text. The latter two
// are validated before they are stored, so a refused one never becomes baseData.
void DataManager::LoadConfiguration() {
  State& s = state();
  if (s.checkedConfiguration) {
    s.baseData = std::exchange(s.checkedConfiguration, std::nullopt);
  } else if (s.settings.configPath) {
    BaseDataObject data = BaseDataObject::Load(*s.settings.configPath);
    ConfigValidator::Check(data, s.settings.configPath->string());
    s.baseData = std::move(data);
  } else {
    BaseDataObject data = BaseDataObject::Parse(BuiltInConfigText(), kBuiltInConfigName);
    ConfigValidator::Check(data, kBuiltInConfigName);
    s.baseData = std::move(data);
  }
}

void DataManager::LoadPlayerData() {
  State& s = state();
  const BaseDataObject& config = *s.baseData;
  Loaded<PlayerPrefsDataObject> loaded;
  // With no folder, loaded keeps its defaults: no record and no save, so a fresh record is used in
  // memory.
  if (!s.settings.dataFolder.empty()) {
    loaded = LoadWithFallback<PlayerPrefsDataObject>(
        PathOf(kPlayerPrefsFile), [&config](const std::string& contents, const fs::path& file) {
          return PlayerPrefsDataObject::Parse(Decipher(contents, SaveKeys::PlayerPrefsPassword(), file), config,
                                              file.string());
        });
  }
  s.playerData = loaded.record ? std::move(*loaded.record) : PlayerPrefsDataObject::Fresh(config);
  // The record is in place before this save: it asks the resource store, which reads it.
  if (loaded.saveNow) SavePlayerData();
}

void DataManager::LoadGameSettings() {
  State& s = state();
  Loaded<GameSettingsDataObject> loaded;
  if (!s.settings.dataFolder.empty()) {
    loaded = LoadWithFallback<GameSettingsDataObject>(
        PathOf(kGameSettingsFile), [](const std::string& contents, const fs::path& file) {
          return GameSettingsDataObject::Parse(contents, file.string());
        });
  }
  // Settings are stored as plain JSON, without the encryption the other two records get.
  s.gameSettings = loaded.record ? std::move(*loaded.record) : GameSettingsDataObject{};
  if (loaded.saveNow) SaveGameSettings();
}

void DataManager::LoadAnalyticsData() {
  State& s = state();
  Loaded<AnalyticsDataObject> loaded;
  if (!s.settings.dataFolder.empty()) {
    loaded = LoadWithFallback<AnalyticsDataObject>(
        PathOf(kAnalyticsDataFile), [](const std::string& contents, const fs::path& file) {
          return AnalyticsDataObject::Parse(Decipher(contents, SaveKeys::AnalyticsPassword(), file), file.string());
        });
  }
  s.analyticsData = loaded.record ? std::move(*loaded.record) : AnalyticsDataObject::Fresh(s.settings.deviceIdentifier);
  if (loaded.saveNow) SaveAnalyticsData();
}

const BaseDataObject& DataManager::BaseData() {
  EnsureLoaded();
  return RecordOrNull(state().baseData);
}

// The caller may change the record in place; the change reaches the file with the next
// SavePlayerData.
PlayerPrefsDataObject& DataManager::PlayerData() {
  EnsureLoaded();
  return RecordOrNull(state().playerData);
}

GameSettingsDataObject& DataManager::GameSettings() {
  EnsureLoaded();
  return RecordOrNull(state().gameSettings);
}

AnalyticsDataObject& DataManager::AnalyticsData() {
  EnsureLoaded();
  return RecordOrNull(state().analyticsData);
}

bool DataManager::SavePlayerData() {
  // Stands outside Write, so a failed load throws to the caller, whereas a failed save is logged
  // and returns false.
  EnsureLoaded();
  return Write(kPlayerPrefsFile, [] {
    PlayerPrefsDataObject& record = PlayerData();
    // Amounts are fetched from the resource store at the time of saving, replacing what the record
    // held.
    record.Resources = ResourceManager::GetResourceForSave();
    return AES::Encrypt(record.ToJson(), SaveKeys::PlayerPrefsPassword());
  });
}

bool DataManager::SaveGameSettings() {
  EnsureLoaded();
  return Write(kGameSettingsFile, [] { return GameSettings().ToJson(); });
}

bool DataManager::SaveAnalyticsData() {
  EnsureLoaded();
  return Write(kAnalyticsDataFile,
               [] { return AES::Encrypt(AnalyticsData().ToJson(), SaveKeys::AnalyticsPassword()); });
}

fs::path DataManager::PathOf(std::string_view file) { return state().settings.dataFolder / file; }

bool DataManager::Write(std::string_view file, const std::function<std::string()>& contents) {
  try {
    // Built inside the try, so that an error while serialising or encrypting also ends as false.
    // With no data folder the text is still built, but nothing is written and the result is true.
    const std::string text = contents();
    if (!state().settings.dataFolder.empty()) SaveFile::Write(PathOf(file), text);
    return true;
  } catch (const std::exception& error) {
    LogError(fmt::format("{}: cannot save: {}", PathOf(file).string(), error.what()));
    return false;
  }
}

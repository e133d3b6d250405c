/*
 * Builds, loads, repairs and serialises the player's progress record. Parse reads the JSON over a
 * Fresh record, derives the calendar date from its stamp, replaces selections the configuration
 * lacks, fills in location progress and finally pads the lists indexed by upgrade or achievement.
 * ToJson writes the stored fields back and leaves out the derived date. Skins and locations are
 * looked up by position and compared by Id, so the repairs rely on entry i having Id i.
 */
#include "data/PlayerPrefsDataObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/AchievementType.h"
#include "core/LogSystem.h"
#include "core/Upgrade.h"
#include "data/BaseDataObject.h"
#include "data/ConfigFields.h"
#include "data/JsonReader.h"
#include "data/SaveFields.h"
#include "engine/platform/LocalCalendar.h"

namespace {

// Enumerations go into the file as plain numbers, the form JsonReader's enum overload reads back.
int Number(LevelType type) { return static_cast<int>(type); }

template <class T>
void PadTo(std::vector<T>& list, int size) {
  // Only grows the list: existing values and entries beyond the size are kept.
  if (list.size() < static_cast<std::size_t>(size)) list.resize(static_cast<std::size_t>(size), T{});
}

constexpr std::string_view kFieldNames[] = {
    "ExitTime", "UpgradeLevels", "UpgradeWithAD", "OpenedLocations", "CurrentLevelData",
    "CurrentDiceCustomizeIndex", "CurrentDiceCustomize", "LastDayWhenGameRunsTimeStamp", "AchievementLevel",
    "AchievementScore", "Resources", "CurrentLocation", "CurrentLocationIndex", "LocationProgress",
    "BuyedCustomize", "TutorialStage"};

// A document without one of our fields is some other file, not progress to start afresh from.
bool HasAnyField(const nlohmann::json& document) {
  // One known key is enough; an empty object has none, so Parse refuses it.
  return std::any_of(std::begin(kFieldNames), std::end(kFieldNames),
                     [&](std::string_view name) { return document.contains(name); });
}

void Warn(std::string_view source, std::string_view what) {
  LogSystem::Log(fmt::format("{}: {}", source, what), LogSystem::LogImportance::veryImportant,
                 LogSystem::NotificationType::Warning);
}

}  // namespace

// Resources stays empty here; ResourceManager::Init grants the starting money when it finds no
// money entry.
PlayerPrefsDataObject PlayerPrefsDataObject::Fresh(const BaseDataObject& config) {
  PlayerPrefsDataObject record;
  record.UpgradeLevels.assign(kUpgradeCount, 0);
  record.UpgradeWithAD.assign(kUpgradeCount, false);
  // Only the first location marked Unlocked is opened, even if several are.
  const auto unlocked = std::find_if(config.Locations.begin(), config.Locations.end(),
                                     [](const Location& location) { return location.Unlocked; });
  if (unlocked != config.Locations.end()) record.OpenedLocations.push_back(unlocked->Id);
  if (!config.DiceCustomize.empty()) record.CurrentDiceCustomize = config.DiceCustomize.front().CopyForSave();
  // Matches the default stamp of 0, so the date and the stamp agree before anything is read.
  record.LastDayWhenGameRuns = *engine::LocalCalendar::DateOf(0);
  record.AchievementLevel.assign(kAchievementTypeCount, 0);
  record.AchievementScore.assign(kAchievementTypeCount, 0);
  if (!config.Locations.empty()) record.CurrentLocation = config.Locations.front().Clone();
  for (std::size_t i = 0; i < config.Locations.size(); ++i) {
    // The Id is the position in the configuration's list, not the location's own Id field;
    // CheckPlayerData fills gaps by the same numbering.
    record.LocationProgress.push_back({static_cast<int>(i), 0, 0});
  }
  for (const DiceCustomize& skin : config.DiceCustomize) {
    if (skin.Default) record.BuyedCustomize.push_back(skin.Id);
  }
  return record;
}

PlayerPrefsDataObject PlayerPrefsDataObject::Parse(std::string_view json, const BaseDataObject& config,
                                                   std::string_view source) {
  const nlohmann::json document = JsonReader::ParseDocument(json, source);
  if (!document.is_object()) JsonReader(document, source).Fail("expected an object");
  if (!HasAnyField(document)) JsonReader(document, source).Fail("holds none of the progress fields");
  // Starting from a fresh record is what gives a missing key its first-launch value. A list that
  // is present replaces the fresh one whole, so it can come out shorter; the steps after
  // ReadFields make up for that.
  PlayerPrefsDataObject record = Fresh(config);
  record.ReadFields(document, source);
  const auto date = engine::LocalCalendar::DateOf(record.LastDayWhenGameRunsTimeStamp);
  if (!date) {
    JsonReader(document, source, "LastDayWhenGameRunsTimeStamp")
        .Fail(fmt::format("{} seconds is no calendar date", record.LastDayWhenGameRunsTimeStamp));
  }
  record.LastDayWhenGameRuns = *date;
  record.RepairSkin(config, source);
  record.RepairLocation(config, source);
  CheckPlayerData(record, config);
  record.PadIndexedLists();
  return record;
}

// Unknown keys are let through: a key added by a later build must not cost the player the save.
void PlayerPrefsDataObject::ReadFields(const nlohmann::json& document, std::string_view source) {
  // The reader is used directly, not through Get, so unread top-level keys are not refused. Nested
  // records such as CurrentLocation do go through Get, which refuses keys that no field reads.
  const JsonReader r(document, source);
  ReadExitTime(document, source);
  r.Read("UpgradeLevels", UpgradeLevels);
  r.Read("UpgradeWithAD", UpgradeWithAD);
  r.Read("OpenedLocations", OpenedLocations);
  r.Read("CurrentLevelData", CurrentLevelData);
  r.Read("CurrentDiceCustomizeIndex", CurrentDiceCustomizeIndex);
  r.Read("CurrentDiceCustomize", CurrentDiceCustomize);
  // JsonReader has no 64-bit Get, so both time stamps are read by ReadInt64 instead.
  ReadInt64(document, "LastDayWhenGameRunsTimeStamp", LastDayWhenGameRunsTimeStamp, source);
  r.Read("AchievementLevel", AchievementLevel);
  r.Read("AchievementScore", AchievementScore);
  r.Read("Resources", Resources);
  r.Read("CurrentLocation", CurrentLocation);
  r.Read("CurrentLocationIndex", CurrentLocationIndex);
  r.Read("LocationProgress", LocationProgress);
  r.Read("BuyedCustomize", BuyedCustomize);
  r.Read("TutorialStage", TutorialStage);
}

// Older builds kept the time in 32 bits and, from 2038, saved it wrapped round below zero. No exit
// time lies before 1970, so such a value is taken back to the moment it wrapped from.
void PlayerPrefsDataObject::ReadExitTime(const nlohmann::json& document, std::string_view source) {
  ReadInt64(document, "ExitTime", ExitTime, source);
  constexpr std::int64_t kWrap = std::int64_t{1} << 32;
  // For example -2147483648 becomes 2147483648, one second past the largest 32-bit time. Values
  // below the 32-bit range cannot come from such a wrap and stay as they are.
  if (ExitTime < 0 && ExitTime >= std::numeric_limits<std::int32_t>::min()) ExitTime += kWrap;
}

// A selection the configuration no longer has falls back on the first entry rather than costing
// the player the whole save.
void PlayerPrefsDataObject::RepairSkin(const BaseDataObject& config, std::string_view source) {
  const auto& skins = config.DiceCustomize;
  if (skins.empty()) return;
  if (CurrentDiceCustomizeIndex < 0 || static_cast<std::size_t>(CurrentDiceCustomizeIndex) >= skins.size()) {
    Warn(source, fmt::format("CurrentDiceCustomizeIndex {} is no configured skin; the first is selected",
                             CurrentDiceCustomizeIndex));
    CurrentDiceCustomizeIndex = 0;
    // No configured position is -1, so the comparison below must fail and the first skin is copied
    // in. Without this, a saved copy that already had Id 0 would be kept.
    CurrentDiceCustomize.Id = -1;
  }
  // Also catches a valid index whose saved copy belongs to another skin: the index wins and the
  // copy is replaced. When both agree, the saved copy stays.
  if (CurrentDiceCustomize.Id != CurrentDiceCustomizeIndex) {
    CurrentDiceCustomize = skins[static_cast<std::size_t>(CurrentDiceCustomizeIndex)];
  }
}

void PlayerPrefsDataObject::RepairLocation(const BaseDataObject& config, std::string_view source) {
  const auto& locations = config.Locations;
  // With no locations there is no first entry to fall back on, and indexing the list below would
  // be out of range.
  if (locations.empty()) return;
  if (CurrentLocationIndex < 0 || static_cast<std::size_t>(CurrentLocationIndex) >= locations.size()) {
    Warn(source, fmt::format("CurrentLocationIndex {} is no configured location; the first is selected",
                             CurrentLocationIndex));
    CurrentLocationIndex = 0;
    // Forces the copy from the configuration below, as in RepairSkin.
    CurrentLocation.Id = -1;
  }
  if (CurrentLocation.Id == CurrentLocationIndex) {
    // The saved copy is kept, so its FogColor has to be derived again from its own colour text.
    CurrentLocation.ApplyFogColorString();
  } else {
    CurrentLocation = locations[static_cast<std::size_t>(CurrentLocationIndex)];
  }
}

// Inserts each missing entry at the position equal to its Id, because CurrentLevelType indexes the
// list by location position. With three locations and saved entries 0 and 2, entry 1 goes in
// between them with zero progress, and the later entry moves up.
void PlayerPrefsDataObject::CheckPlayerData(PlayerPrefsDataObject& record, const BaseDataObject& config) {
  auto& progress = record.LocationProgress;
  // A list at least as long as the configuration's is taken as it is.
  if (progress.size() >= config.Locations.size()) return;
  for (std::size_t i = 0; i < config.Locations.size(); ++i) {
    const int id = static_cast<int>(i);
    const bool present = std::any_of(progress.begin(), progress.end(),
                                     [id](const ::LocationProgress& entry) { return entry.Id == id; });
    // Every earlier position is filled by now, so position i is never past the end.
    if (!present) progress.insert(progress.begin() + static_cast<std::ptrdiff_t>(i), {id, 0, 0});
  }
}

// Other code indexes these lists by upgrade and achievement; a short list must not take it out
// of range.
void PlayerPrefsDataObject::PadIndexedLists() {
  // If the save holds fewer upgrade levels than kUpgradeCount, the missing ones become 0, and the
  // advertisement flags become false.
  PadTo(UpgradeLevels, kUpgradeCount);
  PadTo(UpgradeWithAD, kUpgradeCount);
  PadTo(AchievementLevel, kAchievementTypeCount);
  PadTo(AchievementScore, kAchievementTypeCount);
}

std::string PlayerPrefsDataObject::ToJson() const {
  // An ordered object keeps the keys in the order listed here. A field added to the record must be
  // added here, in ReadFields and in kFieldNames.
  nlohmann::ordered_json json = {
      {"ExitTime", ExitTime},
      {"UpgradeLevels", UpgradeLevels},
      {"UpgradeWithAD", UpgradeWithAD},
      {"OpenedLocations", OpenedLocations},
      {"CurrentLevelData", Number(CurrentLevelData)},
      {"CurrentDiceCustomizeIndex", CurrentDiceCustomizeIndex},
      {"CurrentDiceCustomize", WriteFields(CurrentDiceCustomize)},
      {"LastDayWhenGameRunsTimeStamp", LastDayWhenGameRunsTimeStamp},
      {"AchievementLevel", AchievementLevel},
      {"AchievementScore", AchievementScore},
      {"Resources", WriteList(Resources)},
      {"CurrentLocation", WriteFields(CurrentLocation)},
      {"CurrentLocationIndex", CurrentLocationIndex},
      {"LocationProgress", WriteList(LocationProgress)},
      {"BuyedCustomize", BuyedCustomize},
      {"TutorialStage", TutorialStage},
  };
  // Compact, as indenting a long record can take it past what the loader reads back. Texts came
  // through a UTF-8 check on reading; replacing keeps a save from ever throwing here.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Looks one level ahead: LevelSetCounter counts levels already played, so counter + 1 is the level
// to play next. With StandartLevelCount 5, a counter of 4 gives a bonus level, while 0 to 3 and 5
// give standard ones.
LevelType PlayerPrefsDataObject::CurrentLevelType() const {
  const int n = CurrentLocation.StandartLevelCount;
  // Handled first because the remainder by zero below would be undefined.
  if (n == 0) return LevelType::Standart;
  const bool known = CurrentLocationIndex >= 0 && static_cast<std::size_t>(CurrentLocationIndex) < LocationProgress.size();
  // A location without a progress entry counts as never played, so its next level is the first.
  const std::int64_t counter = known ? LocationProgress[static_cast<std::size_t>(CurrentLocationIndex)].LevelSetCounter : 0;
  // In 64 bits neither counter + 1 nor the remainder by -1 can overflow.
  return (counter + 1) % n == 0 ? LevelType::Bonus : LevelType::Standart;
}

const LevelData& PlayerPrefsDataObject::CurrentLevelDataValue(const BaseDataObject& config) const {
  // Throws std::out_of_range when the configuration has no entry for the level kind, so both kinds
  // must be configured.
  return config.LevelDatasDictionary.at(CurrentLevelType());
}

/*
 * Pins down how the player's saved record is created, written as JSON and read back against the
 * built-in configuration. Most tests go through the Parse helper, which supplies that
 * configuration, and look at the fields or at the text written again; failures are checked through
 * ParseError, which turns the exception into its message. The cases cover round trips, old files,
 * repair of selections and lists that do not fit the configuration, refusal of misshapen text, and
 * the choice between standard and bonus levels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/BuiltInConfig.h"
#include "data/BaseDataObject.h"
#include "data/ConfigError.h"
#include "data/LevelData.h"
#include "data/PlayerPrefsDataObject.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Parsed once, on the first call; the reference stays good for the rest of the run, so tests can
// compare against it freely.
const BaseDataObject& Config() {
  static const BaseDataObject config = BaseDataObject::Parse(BuiltInConfigText(), "data");
  return config;
}

PlayerPrefsDataObject Parse(const std::string& json) { return PlayerPrefsDataObject::Parse(json, Config()); }

// Returns a plain "no error" when the text parses, so an unexpected success fails the caller's
// substring match and shows why. Exceptions of other types are not caught and fail the test.
std::string ParseError(const std::string& json) {
  try {
    Parse(json);
  } catch (const ConfigError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(PlayerPrefsDataObject, FreshRecordStartsAtTheBeginning) {
  const PlayerPrefsDataObject record = PlayerPrefsDataObject::Fresh(Config());
  EXPECT_THAT(record.UpgradeLevels, ElementsAre(0, 0, 0));
  EXPECT_THAT(record.UpgradeWithAD, ElementsAre(false, false, false));
  EXPECT_THAT(record.OpenedLocations, ElementsAre(0));
  EXPECT_THAT(record.AchievementLevel, ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(record.CurrentDiceCustomize.Id, 0);
  EXPECT_EQ(record.CurrentDiceCustomize.TierId, -1);  // the copy for the save drops the shop data
  EXPECT_FALSE(record.CurrentDiceCustomize.Default);
  EXPECT_EQ(record.CurrentLocation.Name, Config().Locations[0].Name);
  // An assertion and not an expectation, because the next line indexes the third entry.
  ASSERT_EQ(record.LocationProgress.size(), 3u);
  EXPECT_EQ(record.LocationProgress[2].Id, 2);
  EXPECT_TRUE(record.Resources.empty());
}

TEST(PlayerPrefsDataObject, WrittenRecordReadsBackTheSame) {
  PlayerPrefsDataObject record = PlayerPrefsDataObject::Fresh(Config());
  record.ExitTime = 1700000123;
  record.UpgradeLevels = {3, 1, 4};
  record.UpgradeWithAD = {true, false, true};
  record.LastDayWhenGameRunsTimeStamp = 4102444800;  // past 2038
  // The largest 32-bit signed count, to show that it survives the round trip.
  record.Resources = {{ResourceType::MONEY, 2147483647}};
  record.CurrentLocationIndex = 1;
  // Index and record are changed together: parsing replaces a location whose Id disagrees with the
  // index, and the texts below would then differ.
  record.CurrentLocation = Config().Locations[1];
  record.CurrentDiceCustomizeIndex = 2;
  // The skin goes in as its save copy because that is the form the parser puts back.
  record.CurrentDiceCustomize = Config().DiceCustomize[2].CopyForSave();
  record.LocationProgress[1] = {1, 12, 30};
  record.BuyedCustomize = {0, 2, 5};
  record.TutorialStage = 4;
  const std::string json = record.ToJson();
  EXPECT_THAT(json, testing::StartsWith(R"({"ExitTime":1700000123,"UpgradeLevels":[)"));  // compact, in field order
  // Comparing text with text covers every written field at once, including ones this test does not
  // set.
  EXPECT_EQ(Parse(json).ToJson(), json);
  // Earlier builds wrote the record indented; those files still load.
  EXPECT_EQ(Parse(nlohmann::json::parse(json).dump(4)).ToJson(), json);
}

TEST(PlayerPrefsDataObject, MissingKeysKeepTheirFreshValuesAndUnknownKeysAreIgnored) {
  const PlayerPrefsDataObject record = Parse(R"({"TutorialStage": 2, "AddedByALaterBuild": [1]})");
  EXPECT_EQ(record.TutorialStage, 2);
  // The expected record is a fresh one with the same single change. Its skin is set to the save
  // copy of the first configured one, since parsing replaces the skin record from the
  // configuration even when the key is absent.
  EXPECT_EQ(record.ToJson(), [] {
    PlayerPrefsDataObject fresh = PlayerPrefsDataObject::Fresh(Config());
    fresh.TutorialStage = 2;
    fresh.CurrentDiceCustomize = Config().DiceCustomize[0].CopyForSave();
    return fresh.ToJson();
  }());
}

// Older builds kept the exit time in 32 bits, and from 2038 saved it wrapped round to a negative
// number; both kinds of file still give the moment they meant, and later times are kept whole.
TEST(PlayerPrefsDataObject, TheExitTimeReadsOldFilesAndKeepsTimesPast2038) {
  struct Case {
    const char* stored;
    std::int64_t exitTime;
  };
  // A negative time that fits in 32 bits is taken as wrapped and gets 2^32 added: -2147483000 +
  // 4294967296 = 2147484296. The last case lies below the 32-bit range, so it cannot have come
  // from such a wrap and stays untouched.
  const Case cases[] = {
      {"0", 0},                           // never saved
      {"1700000123", 1700000123},         // 2023, as every old file holds it
      {"2147483647", 2147483647},         // the last 32-bit second
      {"-2147483000", 2147484296},        // 2038, wrapped by an old build
      {"4102444800", 4102444800},         // 2100
      {"-9000000000", -9000000000},       // no wrapped 32-bit value: left as it is, and pays nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const PlayerPrefsDataObject record = Parse(std::string(R"({"ExitTime": )") + c.stored + "}");
    EXPECT_EQ(record.ExitTime, c.exitTime);
    // Writing the repaired time and reading it again must give the same value, so the repair is
    // not applied twice.
    EXPECT_EQ(Parse(record.ToJson()).ExitTime, c.exitTime);
  }
}

TEST(PlayerPrefsDataObject, TheTimeStampGivesTheLocalDate) {
  const PlayerPrefsDataObject record = Parse(R"({"LastDayWhenGameRunsTimeStamp": 1700000000})");
  // This moment is 22:13:20 UTC on 14 November 2023, already the 15th in zones two hours or more
  // ahead, so the expected date has to be worked out in the zone the test runs in.
  const std::time_t time = 1700000000;
  std::tm local{};
  ::localtime_r(&time, &local);
  // The C structure counts years from 1900 and months from 0, so 123 and 10 become 2023 and
  // November.
  EXPECT_EQ(record.LastDayWhenGameRuns,
            std::chrono::year_month_day(std::chrono::year(local.tm_year + 1900),
                                        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                        std::chrono::day(static_cast<unsigned>(local.tm_mday))));
  // The largest 64-bit count of seconds is refused with an error and gives no made-up date.
  EXPECT_THAT(ParseError(R"({"LastDayWhenGameRunsTimeStamp": 9223372036854775807})"), HasSubstr("no calendar date"));
}

TEST(PlayerPrefsDataObject, SelectionsAreRepairedAgainstTheConfiguration) {
  // A stale skin record is replaced by the configured one; a matching location keeps its own
  // record with the fog colour read from its text.
  const PlayerPrefsDataObject matching = Parse(R"({
    "CurrentDiceCustomizeIndex": 1, "CurrentDiceCustomize": {"Id": 0, "Name": "stale"},
    "CurrentLocationIndex": 0, "CurrentLocation": {"Id": 0, "Name": "mine", "FogColorString": "#FF8000"}})");
  // The index decides: it says 1, so the record with Id 0 and its stale name are dropped.
  EXPECT_EQ(matching.CurrentDiceCustomize.Name, Config().DiceCustomize[1].Name);
  EXPECT_EQ(matching.CurrentLocation.Name, "mine");
  // FF gives 1, 80 gives 128/255 and 00 gives 0; the text has no alpha part, which comes out as 1.
  EXPECT_EQ(matching.CurrentLocation.FogColor, (engine::Color{1, 128 / 255.0f, 0, 1}));

  // Index 2 and Id 0 disagree, so the location too is taken from the configuration by index.
  const PlayerPrefsDataObject other = Parse(R"({"CurrentLocationIndex": 2, "CurrentLocation": {"Id": 0}})");
  EXPECT_EQ(other.CurrentLocation.Name, Config().Locations[2].Name);

  // Selections the configuration does not have fall back on the first entry.
  const PlayerPrefsDataObject outside = Parse(R"({"CurrentDiceCustomizeIndex": 99, "CurrentLocationIndex": -1,
    "CurrentDiceCustomize": {"Id": 99}, "CurrentLocation": {"Id": -1}})");
  // The indices are reset along with the records, whether they were too large (99) or negative
  // (-1), so code that indexes with them later stays in range.
  EXPECT_EQ(outside.CurrentDiceCustomizeIndex, 0);
  EXPECT_EQ(outside.CurrentDiceCustomize.Name, Config().DiceCustomize[0].Name);
  EXPECT_EQ(outside.CurrentLocationIndex, 0);
  EXPECT_EQ(outside.CurrentLocation.Name, Config().Locations[0].Name);
}

TEST(PlayerPrefsDataObject, MissingProgressEntriesAreInsertedAtTheirPositions) {
  // Only location 1 is stored. Location 0 has to be put in front of it and location 2 behind it,
  // so that an entry's position again equals its location's Id.
  const PlayerPrefsDataObject record = Parse(R"({"LocationProgress": [{"Id": 1, "Progress": 5, "LevelSetCounter": 9}]})");
  ASSERT_EQ(record.LocationProgress.size(), 3u);
  EXPECT_EQ(record.LocationProgress[0].Id, 0);
  EXPECT_EQ(record.LocationProgress[1].Progress, 5);
  EXPECT_EQ(record.LocationProgress[1].LevelSetCounter, 9);
  EXPECT_EQ(record.LocationProgress[2].Id, 2);
  EXPECT_EQ(record.LocationProgress[2].Progress, 0);

  // Entries of unknown locations stay; the configured ones still get theirs in front of them.
  const PlayerPrefsDataObject odd = Parse(R"({"LocationProgress": [{"Id": 7}, {"Id": 8}]})");
  // Only the Ids matter here: 0, 1 and 2 take positions 0 to 2 and push the unknown 7 and 8 to the
  // end, in their old order.
  std::vector<int> ids;
  for (const LocationProgress& entry : odd.LocationProgress) ids.push_back(entry.Id);
  EXPECT_THAT(ids, ElementsAre(0, 1, 2, 7, 8));
}

TEST(PlayerPrefsDataObject, ShortIndexedListsArePadded) {
  // Stored values keep their places and the rest is filled with zero or false, up to the three
  // upgrades and six achievements of a fresh record. An empty list is filled completely.
  const PlayerPrefsDataObject record = Parse(R"({"UpgradeLevels": [2], "UpgradeWithAD": [], "AchievementScore": [1, 2]})");
  EXPECT_THAT(record.UpgradeLevels, ElementsAre(2, 0, 0));
  EXPECT_THAT(record.UpgradeWithAD, ElementsAre(false, false, false));
  EXPECT_THAT(record.AchievementScore, ElementsAre(1, 2, 0, 0, 0, 0));
}

TEST(PlayerPrefsDataObject, RefusesTextOfTheWrongShapeNamingTheField) {
  // The message starts with the file and then names the place in it; "document" stands for the top
  // level.
  EXPECT_THAT(ParseError("[]"), HasSubstr("pp.dat: document: expected an object"));
  // A repeated key is an error, so neither value is silently preferred.
  EXPECT_THAT(ParseError(R"({"TutorialStage": 1, "TutorialStage": 2})"), HasSubstr("appears twice"));
  // One more than the largest signed 64-bit number.
  EXPECT_THAT(ParseError(R"({"ExitTime": 9223372036854775808})"),
              HasSubstr("ExitTime: 9223372036854775808 does not fit"));
  // For a list the path carries the position of the entry, so the bad one can be found.
  EXPECT_THAT(ParseError(R"({"Resources": [{"Type": 9, "Count": 1}]})"), HasSubstr("Resources[0].Type"));
  // Inside a nested record an unknown key is refused, although at the top level it is ignored.
  EXPECT_THAT(ParseError(R"({"CurrentLocation": {"Id": 0, "Mystery": 1}})"), HasSubstr("CurrentLocation.Mystery"));
  // A whole number is required; a fraction is neither rounded nor cut off.
  EXPECT_THAT(ParseError(R"({"LastDayWhenGameRunsTimeStamp": 1.5})"), HasSubstr("LastDayWhenGameRunsTimeStamp"));
}

TEST(PlayerPrefsDataObject, BonusLevelsFollowTheLocationsPeriod) {
  struct Case {
    int standartLevelCount;
    int levelSetCounter;
    LevelType expected;
  };
  // With a count of 3, the last level of each group of three is the bonus one: counters 2 and 5
  // leave remainder 2. A count of 1 or -1 gives bonus levels for all counters tried, and 0 gives
  // none, so it must not be used as a divisor. The counter 2147483647 is there because adding one
  // to it would overflow an int.
  const Case cases[] = {
      {3, 0, LevelType::Standart}, {3, 1, LevelType::Standart}, {3, 2, LevelType::Bonus},
      {3, 3, LevelType::Standart}, {3, 4, LevelType::Standart}, {3, 5, LevelType::Bonus},
      {-1, 0, LevelType::Bonus},   {-1, 6, LevelType::Bonus},   {0, 0, LevelType::Standart},
      {0, 2, LevelType::Standart}, {1, 2147483647, LevelType::Bonus}, {-1, 2147483647, LevelType::Bonus},
  };
  PlayerPrefsDataObject record = PlayerPrefsDataObject::Fresh(Config());
  // The current index picks which progress entry supplies the counter, so it must match the entry
  // changed in the loop.
  record.CurrentLocationIndex = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.standartLevelCount << ", c " << c.levelSetCounter);
    record.CurrentLocation.StandartLevelCount = c.standartLevelCount;
    record.LocationProgress[1].LevelSetCounter = c.levelSetCounter;
    EXPECT_EQ(record.CurrentLevelType(), c.expected);
    // The level data handed out has to be of the same type that CurrentLevelType reports.
    EXPECT_EQ(record.CurrentLevelDataValue(Config()).LevelType, c.expected);
  }
}

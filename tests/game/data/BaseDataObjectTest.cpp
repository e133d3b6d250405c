/*
 * Feeds JSON text to BaseDataObject::Parse and files to Load, then checks the values read or the
 * wording of the ConfigError. Single tests cover defaults, the lookup tables built from lists, and
 * the fog colour. A table of faulty documents pairs each one with its error line, built as file,
 * field path and reason. The Load tests check that the real path takes the place of the file
 * label.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/BaseDataObject.h"
#include "data/ConfigError.h"
#include "engine/platform/TempFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// "t.json" is only a label that heads the message; no file is opened. A document that is accepted
// yields "no error", which makes the comparison fail with a readable text.
std::string ErrorOf(std::string_view json) {
  try {
    BaseDataObject::Parse(json, "t.json");
  } catch (const ConfigError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

// Gives a few keys at each depth and leaves out the rest, so defaults are checked in the document
// itself as well as in nested levels, bots, locations and requirements.
TEST(BaseDataObjectParse, MissingKeysLeaveTheDefaults) {
  const BaseDataObject data = BaseDataObject::Parse(R"({
    "TableOffset": 2.5,
    "LevelDatasList": [{ "ElementsInLine": 9, "BotList": [{ "Name": "Rookie" }] }],
    "Locations": [{ "Name": "Base", "Requirement": [{ "Level": 3 }] }]
  })",
                                                    "t.json");
  EXPECT_EQ(data.TableOffset, 2.5f);
  EXPECT_EQ(data.DistanceBetweenTable, 0);
  EXPECT_TRUE(data.DiceList.empty());
  EXPECT_EQ(data.LevelPreviewBotStartPosition, (engine::Vector2Int{0, 0}));
  const LevelData& level = data.LevelDatasList.at(0);
  EXPECT_EQ(level.LevelType, LevelType::Standart);
  EXPECT_EQ(level.ElementsInLine, 9);
  EXPECT_TRUE(level.BuffList.empty());
  EXPECT_EQ(level.BotList.at(0).Name, "Rookie");
  EXPECT_EQ(level.BotList.at(0).MaxJumpLatency, 0.0f);
  const Location& location = data.Locations.at(0);
  // A missing Id reads as -1, not as 0, which is the position of the first location.
  EXPECT_EQ(location.Id, -1);
  EXPECT_EQ(location.Name, "Base");
  EXPECT_FALSE(location.Unlocked);
  EXPECT_EQ(location.Requirement.at(0).Id, LocationType::Base);
  EXPECT_EQ(location.Requirement.at(0).Level, 3);
}

// Parse fills the tables itself, with no further call. Entries are found under their Id, and
// levels under their LevelType: buff 3 is reached as Buf2, buff 6 as Money, unsafe zone 7 as
// Destroyable and custom zone 1 as Slider.
TEST(BaseDataObjectParse, BuildsTheLookupTables) {
  const BaseDataObject data = BaseDataObject::Parse(R"({
    "LevelDatasList": [
      { "LevelType": 1, "BuffList": [{ "Id": 3, "JumpDistance": 6 }, { "Id": 6 }],
        "UnsafeZoneList": [{ "Id": 7, "DestructionTime": 0.8 }], "CustomZoneList": [{ "Id": 1, "MaximumCellCount": 9 }] },
      { "LevelType": 0, "BuffList": [{ "Id": 3, "JumpDistance": 4 }] }
    ],
    "TierTypesList": [{ "Id": 2, "Cost": { "Type": 1, "Count": 900 } }],
    "DiceCustomize": [{ "Id": 0, "Name": "Classic" }, { "Id": 1, "Name": "Gold" }]
  })",
                                                    "t.json");
  // The bonus level stands first in the list although its LevelType is 1, so this finds it by kind
  // and not by position.
  const LevelData& bonus = data.LevelDatasDictionary.at(LevelType::Bonus);
  EXPECT_EQ(bonus.BuffDictionary.at(TableType::Buf2).JumpDistance, 6);
  EXPECT_TRUE(bonus.BuffDictionary.contains(TableType::Money));
  EXPECT_EQ(bonus.UnsafeZoneDictionary.at(TableType::Destroyable).DestructionTime, 0.8f);
  EXPECT_EQ(bonus.CustomZoneDictionary.at(TableType::Slider).MaximumCellCount, 9);
  // The same kind in two level kinds is no clash.
  EXPECT_EQ(data.LevelDatasDictionary.at(LevelType::Standart).BuffDictionary.at(TableType::Buf2).JumpDistance, 4);
  // The only tier sits at position 0 but has Id 2, so the key must come from the Id.
  EXPECT_EQ(data.TierTypesDictionary.at(2).Cost, (ResourceAmount{ResourceType::MONEY, 900}));
  EXPECT_EQ(data.DiceCustomizeDictionary.at(1).Name, "Gold");
}

TEST(BaseDataObjectParse, FogColourStringWinsWhenItIsAColour) {
  const BaseDataObject data = BaseDataObject::Parse(R"({ "Locations": [
    { "FogColor": { "r": 0.1, "g": 0.2, "b": 0.3, "a": 1 }, "FogColorString": "#FFA500" },
    { "FogColor": { "r": 0.1, "g": 0.2, "b": 0.3 }, "FogColorString": "dusk" }
  ]})",
                                                    "t.json");
  // FF, A5 and 00 are 255, 165 and 0 out of 255, which gives 1, about 0.647 and 0 in place of the
  // object's colour.
  EXPECT_EQ(data.Locations[0].FogColor, (engine::Color{1, 165.0f / 255.0f, 0, 1}));
  // "dusk" does not parse as a colour, so the object's values stay, and its missing "a" reads as
  // 0.
  EXPECT_EQ(data.Locations[1].FogColor, (engine::Color{0.1f, 0.2f, 0.3f, 0}));
}

namespace {

struct BadDocument {
  std::string_view json;
  std::string_view message;  // the whole error line, or its start when it ends with "..."
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadDocument. Failures then show the JSON instead of raw bytes.
void PrintTo(const BadDocument& d, std::ostream* out) { *out << d.json; }

class BaseDataObjectRefuses : public testing::TestWithParam<BadDocument> {};

TEST_P(BaseDataObjectRefuses, WithOneLineNamingFileFieldAndReason) {
  const std::string error = ErrorOf(GetParam().json);
  // Must hold even when the document itself spans several lines, as one of the syntax cases does.
  EXPECT_THAT(error, Not(HasSubstr("\n")));
  std::string_view expected = GetParam().message;
  // The dots are cut off and the rest is compared as a prefix, which leaves the tail of a parser
  // message open. Messages without dots must match in full.
  if (expected.ends_with("...")) {
    expected.remove_suffix(3);
    EXPECT_THAT(error, testing::StartsWith(std::string(expected)));
  } else {
    EXPECT_EQ(error, expected);
  }
}

// Syntax, type and range faults. Indexes in the field path count from 0, so the 42 in the second
// buff is reported at BuffList[1]. Whole-number fields refuse 4.5 instead of cutting it to 4, and
// 3000000000 is refused because a 32-bit integer ends at 2147483647. Likewise 1e300 lies far
// beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Shape, BaseDataObjectRefuses,
    testing::Values(BadDocument{"", "t.json: document: not valid JSON: parse error at line 1, column 1:..."},
                    BadDocument{"{\n  \"TableOffset\": 2,\n  oops\n}",
                                "t.json: document: not valid JSON: parse error at line 3..."},
                    BadDocument{"[]", "t.json: document: expected an object, got an array"},
                    BadDocument{R"({"TableOffset": "wide"})", "t.json: TableOffset: expected a number, got a string"},
                    BadDocument{R"({"TableOffset": 1e300})", "t.json: TableOffset: 1e+300 does not fit a float"},
                    BadDocument{R"({"DistanceBetweenTable": 4.5})",
                                "t.json: DistanceBetweenTable: expected a whole number, got 4.5"},
                    BadDocument{R"({"DistanceBetweenTable": 3000000000})",
                                "t.json: DistanceBetweenTable: 3000000000 does not fit a 32-bit integer"},
                    BadDocument{R"({"DistanceBetweenTable": -3000000000})",
                                "t.json: DistanceBetweenTable: -3000000000 does not fit a 32-bit integer"},
                    BadDocument{R"({"LevelDatasList": [{"BuffList": [{}, {"Id": 42}]}]})",
                                "t.json: LevelDatasList[0].BuffList[1].Id: 42 is not one of the allowed values"},
                    BadDocument{R"({"Locations": {"Id": 0}})", "t.json: Locations: expected an array, got an object"},
                    BadDocument{R"({"Locations": [{"Unlocked": 1}]})",
                                "t.json: Locations[0].Unlocked: expected true or false, got a number"},
                    BadDocument{R"({"WinTitleText": ["Yay", null]})",
                                "t.json: WinTitleText[1]: expected a string, got null"},
                    BadDocument{R"({"TutorialStageData": [{"PlayerStartPosition": [2, 4]}]})",
                                "t.json: TutorialStageData[0].PlayerStartPosition: expected an object, got an array"},
                    BadDocument{R"({"TierTypesList": [{"Cost": 300}]})",
                                "t.json: TierTypesList[0].Cost: expected an object, got a number"}));

// An unknown key is an error at any depth; otherwise the misspelt "TableOfset" would silently
// leave TableOffset at its default. A repeated key is refused even if another key stands between
// the two or both values are the same.
INSTANTIATE_TEST_SUITE_P(
    Keys, BaseDataObjectRefuses,
    testing::Values(BadDocument{R"({"TableOfset": 2.25})", "t.json: TableOfset: unknown key: no field has this name"},
                    BadDocument{R"({"Locations": [{"FogColor": {"r": 1, "alpha": 1}}]})",
                                "t.json: Locations[0].FogColor.alpha: unknown key: no field has this name"},
                    BadDocument{R"({"LevelDatasList": [{"BuffList": [{}, {"Id": 2, "Name": "x", "Id": 3}]}]})",
                                "t.json: LevelDatasList[0].BuffList[1].Id: the key appears twice in one object"},
                    BadDocument{R"({"Locations": [], "Locations": []})",
                                "t.json: Locations: the key appears twice in one object"}));

// These documents are well formed, but two list entries claim one key of a lookup table. The
// message names the table, the key and both entries: buffs with Ids 2, 6 and 2 clash at positions
// 0 and 2. In that first case both levels also default to LevelType 0, so the expected line shows
// that a clash inside a level is reported before one between levels.
INSTANTIATE_TEST_SUITE_P(
    BuiltTables, BaseDataObjectRefuses,
    testing::Values(
        BadDocument{R"({"LevelDatasList": [{}, {"BuffList": [{"Id": 2}, {"Id": 6}, {"Id": 2}]}]})",
                    "t.json: LevelDatasList[1].BuffDictionary key 2: duplicate key "
                    "(LevelDatasList[1].BuffList[0] and LevelDatasList[1].BuffList[2])"},
        BadDocument{R"({"LevelDatasList": [{"LevelType": 1, "UnsafeZoneList": [{"Id": 8}, {"Id": 8}]}]})",
                    "t.json: LevelDatasList[0].UnsafeZoneDictionary key 8: duplicate key "
                    "(LevelDatasList[0].UnsafeZoneList[0] and LevelDatasList[0].UnsafeZoneList[1])"},
        BadDocument{R"({"LevelDatasList": [{"CustomZoneList": [{"Id": 1}, {"Id": 1}]}]})",
                    "t.json: LevelDatasList[0].CustomZoneDictionary key 1: duplicate key "
                    "(LevelDatasList[0].CustomZoneList[0] and LevelDatasList[0].CustomZoneList[1])"},
        BadDocument{R"({"TierTypesList": [{"Id": 1}, {"Id": 0}, {"Id": 1}]})",
                    "t.json: TierTypesDictionary key 1: duplicate key (TierTypesList[0] and TierTypesList[2])"},
        BadDocument{R"({"DiceCustomize": [{"Id": 0}, {"Id": 0}]})",
                    "t.json: DiceCustomizeDictionary key 0: duplicate key (DiceCustomize[0] and DiceCustomize[1])"},
        BadDocument{R"({"LevelDatasList": [{"LevelType": 0}, {"LevelType": 0}]})",
                    "t.json: LevelDatasDictionary key 0: duplicate key (LevelDatasList[0] and LevelDatasList[1])"}));

}  // namespace

TEST(BaseDataObjectLoad, ReadsTheFileAndNamesItInErrors) {
  const TempFolder folder;
  const std::filesystem::path good = folder / "good.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(good) << R"({"FragPointCount": 2})";
  EXPECT_EQ(BaseDataObject::Load(good).FragPointCount, 2);

  const std::filesystem::path bad = folder / "bad.json";
  std::ofstream(bad) << R"({"FragPointCount": "two"})";
  // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
  // exception. It also fails the test if Load returns normally, when the inner check would never
  // run.
  EXPECT_THROW(
      {
        try {
          BaseDataObject::Load(bad);
        } catch (const ConfigError& error) {
          EXPECT_EQ(std::string(error.what()),
                    bad.string() + ": FragPointCount: expected a whole number, got a string");
          throw;
        }
      },
      ConfigError);
}

TEST(BaseDataObjectLoad, RefusesWhatIsNoReadableFile) {
  const TempFolder folder;
  // A missing file and a folder must give the same kind of error. The reason after the fixed
  // prefix is left open.
  for (const std::filesystem::path& path : {folder / "missing.json", folder.path()}) {
    try {
      BaseDataObject::Load(path);
      // Records the failure without leaving the loop, so the second path is still tried.
      ADD_FAILURE() << "loaded " << path;
    } catch (const ConfigError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(path.string() + ": cannot read the file: "));
    }
  }
}

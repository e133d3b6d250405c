#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/BuiltInConfig.h"
#include "data/BaseDataObject.h"
#include "data/ConfigError.h"
#include "data/ConfigValidator.h"

namespace {

using Json = nlohmann::json;

// One fault planted in the shipped document and the start of the error line it must produce.
struct Fault {
  // Becomes part of the test name through NameOf, so it may hold only letters, digits and
  // underscores and must be unique within its suite.
  std::string_view name;
  std::function<void(Json&)> plant;
  std::string_view error;
};

// A std::function has no readable form, so failures show the name alone.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
std::string NameOf(const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); }

// The document is parsed anew on each call, so one fault cannot leak into the next case. It is
// dumped back to text because Parse takes text, which also means that a fault may be caught there
// before Check runs.
std::string ErrorOf(const Fault& fault) {
  Json document = Json::parse(BuiltInConfigText());
  fault.plant(document);
  try {
    ConfigValidator::Check(BaseDataObject::Parse(document.dump(), "d.json"), "d.json");
  } catch (const ConfigError& error) {
    return error.what();
  }
  return "no error";
}

// Returns a reference into the document, so that writing through it plants the fault; a copy would
// leave the document unchanged.
Json& Stage(Json& d, int s) { return d["TutorialStageData"][s]; }
// Both indexes count from 0, as in the messages: Row(d, 0, 3) is reported as
// TutorialStageData[0].Level[3].Row.
Json& Row(Json& d, int s, int line) { return Stage(d, s)["Level"][line]["Row"]; }
// x is the line and y the position within it, so a bot going from (8, 4) to (10, 4) skips a line.
// The nested pairs make a JSON object, not an array.
Json Cell(int x, int y) { return {{"x", x}, {"y", y}}; }

class ConfigValidatorRefuses : public testing::TestWithParam<Fault> {};

TEST_P(ConfigValidatorRefuses, NamingTheField) {
  EXPECT_THAT(ErrorOf(GetParam()), testing::StartsWith(std::string(GetParam().error)));
}

// The window length is ElementsInDictionary times DistanceBetweenTable and must be 216. With 54
// lines a distance of 4 fits, while 5 gives 270. HugeWindow gives 54 x 2147483647 = 115964116938,
// so the product must be computed in more than 32 bits. The front spawn distance has two limits:
// 51 breaks the one on lines kept ahead, while 20 passes that one and breaks the one on generated
// lines.
INSTANTIATE_TEST_SUITE_P(
    Window, ConfigValidatorRefuses,
    testing::Values(
        Fault{"ShownLinesDifferFromStore", [](Json& d) { d["ObjectsLineOnScene"] = 50; },
              "d.json: ObjectsLineOnScene: is 50, must equal ElementsInDictionary (54)"},
        Fault{"WindowIsNotOneWaterTile", [](Json& d) { d["DistanceBetweenTable"] = 5; },
              "d.json: DistanceBetweenTable: ElementsInDictionary x DistanceBetweenTable is 270, must be 216"},
        Fault{"HugeWindow", [](Json& d) { d["DistanceBetweenTable"] = 2147483647; },
              "d.json: DistanceBetweenTable: ElementsInDictionary x DistanceBetweenTable is 115964116938, must be 216"},
        Fault{"PlayerIdLikeABot", [](Json& d) { d["DefaultPlayerId"] = 0; },
              "d.json: DefaultPlayerId: must be negative"},
        Fault{"SpawnBeyondStore", [](Json& d) { d["MaximumFrontSpawnDistanceBetweenPlayerAndBot"] = 51; },
              "d.json: MaximumFrontSpawnDistanceBetweenPlayerAndBot: reaches beyond the lines kept ahead"},
        Fault{"SpawnBeyondLastLine", [](Json& d) { d["MaximumFrontSpawnDistanceBetweenPlayerAndBot"] = 20; },
              "d.json: MaximumFrontSpawnDistanceBetweenPlayerAndBot: reaches beyond the last generated line"},
        Fault{"OuterTablesOutOfReach", [](Json& d) { d["BackgroundObjectsOffset"] = 8; },
              "d.json: BackgroundObjectsOffset: keeps the dice from the outer tables"},
        Fault{"NoWinTitle", [](Json& d) { d["WinTitleText"] = Json::array(); },
              "d.json: WinTitleText: needs at least one"},
        Fault{"NoIncomeInterval", [](Json& d) { d["IncomeIntervalOffline"] = 0; },
              "d.json: IncomeIntervalOffline: must be positive"}),
    NameOf);

// Chances are summed over a whole list and reported without an index: the other buffs hold 7, so
// 95 makes 102, and the other bots hold 55, so 50 makes 105. A negative weight is refused by
// itself. Both level kinds must exist and share one ElementsInLine.
INSTANTIATE_TEST_SUITE_P(
    LevelKinds, ConfigValidatorRefuses,
    testing::Values(
        Fault{"MissingBonusKind", [](Json& d) { d["LevelDatasList"].erase(1); },
              "d.json: LevelDatasList: has no level kind with LevelType 1"},
        Fault{"KindsOfOtherWidth", [](Json& d) { d["LevelDatasList"][1]["ElementsInLine"] = 7; },
              "d.json: LevelDatasList[1].ElementsInLine: is 7, must equal LevelDatasList[0].ElementsInLine (9)"},
        Fault{"FinishBeforeStart", [](Json& d) { d["LevelDatasList"][0]["MinimumLevelLength"] = 4; },
              "d.json: LevelDatasList[0].MinimumLevelLength: puts the finish line at or before"},
        Fault{"BuffWeightsOver100", [](Json& d) { d["LevelDatasList"][0]["BuffList"][4]["AppearChance"] = 95; },
              "d.json: LevelDatasList[0].BuffList AppearChance: add up to 102, more than 100"},
        Fault{"NegativeZoneWeight",
              [](Json& d) { d["LevelDatasList"][1]["UnsafeZoneList"][0]["SecondAppearChance"] = -1; },
              "d.json: LevelDatasList[1].UnsafeZoneList SecondAppearChance: must not be negative"},
        Fault{"SpringWithoutJump", [](Json& d) { d["LevelDatasList"][0]["BuffList"][1]["JumpDistance"] = 0; },
              "d.json: LevelDatasList[0].BuffList[1].JumpDistance: the spring must jump"},
        Fault{"SliderRunsBackwards",
              [](Json& d) { d["LevelDatasList"][0]["CustomZoneList"][0]["MaximumCellCount"] = 2; },
              "d.json: LevelDatasList[0].CustomZoneList[0].MaximumCellCount: must not be below MinimumCellCount"},
        Fault{"BotChancesNot100", [](Json& d) { d["LevelDatasList"][0]["BotList"][0]["AppearChance"] = 50; },
              "d.json: LevelDatasList[0].BotList AppearChance: add up to 105"},
        Fault{"BotWaitsBackwards", [](Json& d) { d["LevelDatasList"][1]["BotList"][1]["MaxJumpLatency"] = 0.1; },
              "d.json: LevelDatasList[1].BotList[1].MaxJumpLatency: must not be below MinJumpLatency"}),
    NameOf);

// Line numbers run up to the finish and the lines after it, and stand in float positions: sizes
// near the int limit would wrap, and long before that the positions would blur.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ConfigValidatorRefuses,
    testing::Values(
        Fault{"EndlessLinesAfterFinish", [](Json& d) { d["NumberOfLinesAfterFinish"] = 2147483647; },
              "d.json: NumberOfLinesAfterFinish: is 2147483647, must be from 0 to 100000"},
        Fault{"NegativeLinesAfterFinish", [](Json& d) { d["NumberOfLinesAfterFinish"] = -1; },
              "d.json: NumberOfLinesAfterFinish: is -1, must be from 0 to 100000"},
        Fault{"LevelLengthAtTheLimit", [](Json& d) { d["LevelDatasList"][0]["MaximumLevelLength"] = 2147483647; },
              "d.json: LevelDatasList[0].MaximumLevelLength: is 2147483647, with NumberOfLinesAfterFinish (8) "
              "a level would run to line 2147483655, beyond 100000"},
        Fault{"BothLengthsNearTheLimit",
              [](Json& d) {
                d["LevelDatasList"][1]["MinimumLevelLength"] = 2147483600;
                d["LevelDatasList"][1]["MaximumLevelLength"] = 2147483640;
              },
              "d.json: LevelDatasList[1].MaximumLevelLength: is 2147483640"},
        Fault{"JustTooLong", [](Json& d) { d["LevelDatasList"][0]["MaximumLevelLength"] = 99993; },
              "d.json: LevelDatasList[0].MaximumLevelLength: is 99993, with NumberOfLinesAfterFinish (8) "
              "a level would run to line 100001"},
        Fault{"SpringBeyondAnyLevel",
              [](Json& d) { d["LevelDatasList"][0]["BuffList"][1]["JumpDistance"] = 2147483647; },
              "d.json: LevelDatasList[0].BuffList[1].JumpDistance: is 2147483647, must be at most 100000"},
        Fault{"BotsStopBeyondAnyLevel", [](Json& d) { d["BotLevelEndCreatingOffset"] = 2147483647; },
              "d.json: BotLevelEndCreatingOffset: is 2147483647, must be from -100000 to 100000"}),
    NameOf);

TEST(ConfigValidator, TheLongestLevelThatFitsIsAccepted) {
  Json document = Json::parse(BuiltInConfigText());
  document["LevelDatasList"][0]["MaximumLevelLength"] = 100000 - 8;
  EXPECT_NO_THROW(ConfigValidator::Check(BaseDataObject::Parse(document.dump(), "d.json"), "d.json"));
}

// In several lists an entry's id must equal its position. Dice ranges must join without gaps:
// DiceList[1] ends at 8, so the next must start at 9. If it ends at 2147483647, the next start is
// 2147483648, which needs more than 32 bits. SkinIdTwice is refused while Parse builds its table,
// before Check runs.
INSTANTIATE_TEST_SUITE_P(
    Lists, ConfigValidatorRefuses,
    testing::Values(Fault{"DiceTypeOutOfPlace", [](Json& d) { d["DiceList"][1]["Type"] = 2; },
                          "d.json: DiceList[1].Type: must equal its position 1"},
                    Fault{"DiceRangesWithGap", [](Json& d) { d["DiceList"][2]["MinLevel"] = 10; },
                          "d.json: DiceList[2].MinLevel: is 10, must be 9"},
                    Fault{"DiceClosedBeforeTheLast", [](Json& d) { d["DiceList"][1]["MaxLevel"] = 2147483647; },
                          "d.json: DiceList[2].MinLevel: is 9, must be 2147483648"},
                    Fault{"DiceStartAbove1", [](Json& d) { d["DiceList"][0]["MinLevel"] = 2; },
                          "d.json: DiceList[0].MinLevel: is 2, must be 1"},
                    Fault{"LastDiceClosed", [](Json& d) { d["DiceList"][5]["MaxLevel"] = 99; },
                          "d.json: DiceList[5].MaxLevel: the last range must be open-ended"},
                    Fault{"LocationIdOutOfPlace", [](Json& d) { d["Locations"][1]["Id"] = 2; },
                          "d.json: Locations[1].Id: is 2, must equal its position 1"},
                    Fault{"NoOpenLocation", [](Json& d) { d["Locations"][0]["Unlocked"] = false; },
                          "d.json: Locations: needs at least one location with Unlocked set"},
                    Fault{"RequirementOfMissingLocation",
                          [](Json& d) {
                            // Location 2 is removed and location 1 then made to require it. The id
                            // is still one that Parse accepts, so the check against the configured
                            // locations has to catch it.
                            d["Locations"].erase(2);
                            d["Locations"][1]["Requirement"][0]["Id"] = 2;
                          },
                          "d.json: Locations[1].Requirement[0].Id: names location 2, which is not configured"},
                    Fault{"SkinIdTwice", [](Json& d) { d["DiceCustomize"][3]["Id"] = 4; },
                          "d.json: DiceCustomizeDictionary key 4: duplicate key"},
                    Fault{"SkinIdsSkipOne", [](Json& d) { d["DiceCustomize"][11]["Id"] = 12; },
                          "d.json: DiceCustomize[11].Id: is 12, must equal its position 11"},
                    Fault{"SkinOfMissingTier", [](Json& d) { d["DiceCustomize"][5]["TierId"] = 9; },
                          "d.json: DiceCustomize[5].TierId: names tier 9, which is not in TierTypesList"},
                    Fault{"SkinNeedsMissingStep", [](Json& d) { d["DiceCustomize"][1]["Requirement"][0]["Level"] = 5; },
                          "d.json: DiceCustomize[1].Requirement[0].Level: must name a step of ladder 3 (0 to 4)"},
                    Fault{"LadderMissing", [](Json& d) { d["AchievementsList"].erase(5); },
                          "d.json: AchievementsList: has 5 ladders, must have one per AchievementType (6)"},
                    Fault{"LadderFalls",
                          [](Json& d) {
                            // 40 does not rise above 50, so the error names the second threshold.
                            d["AchievementsList"][2]["Levels"] = {50, 40};
                          },
                          "d.json: AchievementsList[2].Levels[1]: the thresholds must be positive and rise"},
                    Fault{"UpgradeMissing", [](Json& d) { d["UpgradeDataList"].erase(2); },
                          "d.json: UpgradeDataList: has 2 upgrades, must have one per Upgrade (3)"},
                    Fault{"UpgradeOutOfPlace", [](Json& d) { d["UpgradeDataList"][1]["Id"] = 2; },
                          "d.json: UpgradeDataList[1].Id: is 2, must equal its position 1"}),
    NameOf);

// Covers the tutorial stages and the level preview, where positions must fit the rows and the
// level records. A checkpoint's kind needs its record, and for buffs the place counts too:
// swapping the first two buffs is refused because kind 2 must come first. The last case leaves a
// preview line with only 0, 7, 8 and 9, none of which stands for a kind from 0 to 5.
INSTANTIATE_TEST_SUITE_P(
    FixedLayouts, ConfigValidatorRefuses,
    testing::Values(
        Fault{"RowOfOtherWidth", [](Json& d) { Row(d, 0, 3).erase(8); },
              "d.json: TutorialStageData[0].Level[3].Row: has 8 positions, must have ElementsInLine (9)"},
        Fault{"RowEntryBeyondTrap", [](Json& d) { Row(d, 0, 3)[4] = 10; },
              "d.json: TutorialStageData[0].Level[3].Row[4]: is 10, must be from 0 (water) to 9"},
        Fault{"StartOnWater", [](Json& d) { Stage(d, 1)["PlayerStartPosition"] = Cell(2, 3); },
              "d.json: TutorialStageData[1].PlayerStartPosition: (2, 3) is no safe table"},
        Fault{"CheckPointOnLastLine", [](Json& d) { Stage(d, 0)["CheckPoint"][0]["StartingLine"] = 15; },
              "d.json: TutorialStageData[0].CheckPoint[0].StartingLine: is 15, must lie after"},
        Fault{"CheckPointsOutOfOrder", [](Json& d) { Stage(d, 1)["CheckPoint"][1]["StartingLine"] = 3; },
              "d.json: TutorialStageData[1].CheckPoint[1].StartingLine: is 3, must lie after"},
        Fault{"CheckPointOnCoin", [](Json& d) { Stage(d, 1)["CheckPoint"][0]["TableType"] = 6; },
              "d.json: TutorialStageData[1].CheckPoint[0].TableType: must be Slider, a buff"},
        Fault{"SliderWithoutText", [](Json& d) { d["LevelDatasList"][1]["UnsafeZoneList"].erase(2); },
              "d.json: TutorialStageData[0].CheckPoint[0].TableType: LevelDatasList[1].UnsafeZoneList has no entry of "
              "kind 1"},
        Fault{"BuffTextOutOfPlace",
              [](Json& d) { std::swap(d["LevelDatasList"][0]["BuffList"][0], d["LevelDatasList"][0]["BuffList"][1]); },
              "d.json: TutorialStageData[1].CheckPoint[1].TableType: LevelDatasList[0].BuffList[0] must be the buff of "
              "kind 2"},
        Fault{"RowBuffWithoutRecord",
              [](Json& d) {
                // Row entries are one above the table kind, since 0 means water: entry 4 stands
                // for kind 3, whose buff record the next step removes.
                Row(d, 1, 13)[5] = 4;
                d["LevelDatasList"][1]["BuffList"].erase(1);
              },
              "d.json: TutorialStageData[1].Level[13].Row[5]: LevelDatasList[1].BuffList has no buff of kind 3"},
        Fault{"BotOnWater", [](Json& d) { Stage(d, 2)["Bots"][0]["Path"][0] = Cell(7, 4); },
              "d.json: TutorialStageData[2].Bots[0].Path[0]: (7, 4) is no table of the stage"},
        Fault{"BotSkipsALine", [](Json& d) { Stage(d, 2)["Bots"][0]["Path"][2] = Cell(10, 4); },
              "d.json: TutorialStageData[2].Bots[0].Path[2]: (10, 4) is not one jump ahead of (8, 4)"},
        Fault{"BotWithoutDelay", [](Json& d) { Stage(d, 2)["Bots"][1]["DelayAfterMove"] = Json::array(); },
              "d.json: TutorialStageData[2].Bots[1].DelayAfterMove: needs a first delay"},
        Fault{"PreviewNarrowerThanTheField",
              [](Json& d) {
                // Narrows all preview rows alike, so they still agree with each other and only the
                // comparison with ElementsInLine can fail.
                for (Json& row : d["LevelPreview"]) row["Row"].erase(8);
              },
              "d.json: LevelPreview[0].Row: has 8 positions, must have ElementsInLine (9)"},
        Fault{"PreviewStartOnWater", [](Json& d) { d["LevelPreviewBotStartPosition"] = Cell(0, 3); },
              "d.json: LevelPreviewBotStartPosition: (0, 3) is no safe table"},
        Fault{"PreviewWithoutGoal", [](Json& d) { d["LevelPreview"][20]["Row"] = {7, 7, 7, 9, 8, 0, 0, 0, 7}; },
              "d.json: LevelPreview[20]: needs a table of kind 0 to 5"}),
    NameOf);

}  // namespace

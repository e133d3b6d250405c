/*
 * Refuses a parsed configuration whose values break a rule of play, by throwing a ConfigError for
 * the first rule that fails. The entry point builds a short-lived validator over the borrowed data
 * and runs one group of checks after another, all reporting through a shared helper that turns a
 * false condition into an error. Because that helper throws, code after a check may rely on what
 * it proved, both within a group and in later groups, so the order of checks matters. List
 * positions are tied to ids here, which lets a record be found by using its id as an index.
 */
#include "data/ConfigValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <numeric>

#include "core/Upgrade.h"
#include "data/BaseDataObject.h"
#include "data/ConfigError.h"
#include "data/FixedLayoutValidator.h"

namespace {

// The length of one water tile; the window of lines must cover exactly one.
constexpr int kWaterTileLength = 216;
// The loop in CheckLevelKinds asks for the LevelType values 0 and 1. A further kind needs this
// count raised, or its absence from the configuration would go unnoticed here.
constexpr int kLevelTypeCount = 2;
// Line numbers run to the finish and the lines after it and stand in float positions; far below
// the int limit, where they would wrap, the positions already blur. No level comes near it.
constexpr int kMaxLines = 100000;

// Brings enum values and list positions to one plain int type, so that an id can be compared with
// the index of its record.
int Number(auto value) { return static_cast<int>(value); }
// Sums and products of document values are taken wide, so that absurd values cannot overflow.
long long Wide(int value) { return value; }

// Relies on Simple being the lowest and Trap the highest value of TableType. A kind added after
// Trap would be refused until this bound moves, and the messages that say 0 to 8 would have to
// follow.
bool IsTableKind(TableType type) { return type >= TableType::Simple && type <= TableType::Trap; }

// Adds up one field, chosen by a member pointer, over a whole list; an empty list gives 0.
template <class Item, class Weight>
long long SumOf(const std::vector<Item>& items, Weight Item::*weight) {
  // The start value 0LL sets the type of the running sum. With a plain 0, std::accumulate would
  // keep it in an int and large weights could overflow.
  return std::accumulate(items.begin(), items.end(), 0LL,
                         [&](long long sum, const Item& item) { return sum + item.*weight; });
}

}  // namespace

// The order carries dependencies. CheckWindow bounds NumberOfLinesAfterFinish before the level and
// bot checks add it to other values, and CheckAchievements proves that there is one ladder per
// type before CheckSkins uses a type as an index into the ladders.
void ConfigValidator::Check(const BaseDataObject& data, std::string_view sourceName) {
  const ConfigValidator validator(data, sourceName);
  validator.CheckWindow();
  validator.CheckLevelKinds();
  validator.CheckBotSpawning();
  validator.CheckTexts();
  validator.CheckDice();
  validator.CheckLocations();
  validator.CheckAchievements();
  validator.CheckSkins();
  validator.CheckUpgrades();
  // The fixed layouts come last, when the general rules above are known to hold.
  FixedLayoutValidator::Check(data, sourceName);
}

// Callers build the path and the reason before the call, so both are formatted even when the
// condition holds. Their expressions must therefore be valid in either case, for example not read
// an element whose existence is still being checked.
void ConfigValidator::Require(bool condition, std::string_view path, std::string_view reason) const {
  if (!condition) throw ConfigError(fmt::format("{}: {}: {}", source_, path, reason));
}

void ConfigValidator::CheckWindow() const {
  const BaseDataObject& d = data_;
  Require(d.ElementsInDictionary > 0, "ElementsInDictionary", "must be positive");
  Require(d.ObjectsLineOnScene == d.ElementsInDictionary, "ObjectsLineOnScene",
          fmt::format("is {}, must equal ElementsInDictionary ({}) so that the shown lines follow the store",
                      d.ObjectsLineOnScene, d.ElementsInDictionary));
  // The product must be exactly 216: 36 lines at a distance of 6 pass, while 36 lines at a
  // distance of 5 give 180 and are refused.
  const long long window = Wide(d.ElementsInDictionary) * d.DistanceBetweenTable;
  Require(window == kWaterTileLength, "DistanceBetweenTable",
          fmt::format("ElementsInDictionary x DistanceBetweenTable is {}, must be {} (one water tile)", window,
                      kWaterTileLength));
  Require(d.TableOffset > 0, "TableOffset", "must be positive");
  Require(d.DefaultPlayerId < 0, "DefaultPlayerId", "must be negative: bots have the ids from 0 up");
  Require(d.PlayerStartPosition >= 0, "PlayerStartPosition", "must not be negative");
  // Both ends of this range are used later: a negative value could hide an overlong level in
  // CheckLevelData, and a huge one would push the last line past kMaxLines.
  Require(d.NumberOfLinesAfterFinish >= 0 && d.NumberOfLinesAfterFinish <= kMaxLines, "NumberOfLinesAfterFinish",
          fmt::format("is {}, must be from 0 to {}", d.NumberOfLinesAfterFinish, kMaxLines));
}

// Limits how far ahead of the player a bot may be spawned. The farthest distance has two separate
// upper limits, one from the lines in store and one from the lines that exist near the finish, and
// it must meet both.
void ConfigValidator::CheckBotSpawning() const {
  const BaseDataObject& d = data_;
  const int nearest = d.MinimumFrontSpawnDistanceBetweenPlayerAndBot;
  const int farthest = d.MaximumFrontSpawnDistanceBetweenPlayerAndBot;
  // A negative offset is allowed; it lowers the limit near the finish that is checked further
  // down.
  Require(d.BotLevelEndCreatingOffset >= -kMaxLines && d.BotLevelEndCreatingOffset <= kMaxLines,
          "BotLevelEndCreatingOffset",
          fmt::format("is {}, must be from {} to {}", d.BotLevelEndCreatingOffset, -kMaxLines, kMaxLines));
  Require(nearest >= 1, "MinimumFrontSpawnDistanceBetweenPlayerAndBot", "must be at least 1");
  // Equal distances pass and leave a single possible value.
  Require(nearest <= farthest, "MaximumFrontSpawnDistanceBetweenPlayerAndBot",
          "must not be below MinimumFrontSpawnDistanceBetweenPlayerAndBot");
  Require(Wide(d.PlayerStartPosition) + farthest < d.ElementsInDictionary,
          "MaximumFrontSpawnDistanceBetweenPlayerAndBot",
          "reaches beyond the lines kept ahead of the player (PlayerStartPosition + it must be below "
          "ElementsInDictionary)");
  // With 20 lines after the finish and an offset of -5, the farthest distance may be 20 - 5 + 1 =
  // 16. The first operand is widened, so the whole sum is computed as long long.
  Require(farthest <= Wide(d.NumberOfLinesAfterFinish) + d.BotLevelEndCreatingOffset + 1,
          "MaximumFrontSpawnDistanceBetweenPlayerAndBot",
          "reaches beyond the last generated line near the finish (it must not exceed NumberOfLinesAfterFinish + "
          "BotLevelEndCreatingOffset + 1)");
  // An empty list passes, as there is then no start to check.
  for (std::size_t i = 0; i < d.BotStarts.size(); ++i) {
    Require(d.BotStarts[i] >= 0, fmt::format("BotStarts[{}]", i), "must not be negative");
  }
}

// Covers the title lists and also the two offline income settings. An interval of 0 is refused,
// while a maximum time of 0 passes.
void ConfigValidator::CheckTexts() const {
  Require(!data_.WinTitleText.empty(), "WinTitleText", "needs at least one title");
  Require(!data_.LoseTitleText.empty(), "LoseTitleText", "needs at least one title");
  Require(data_.IncomeIntervalOffline > 0, "IncomeIntervalOffline", "must be positive");
  Require(data_.MaximumIncomeTimeOffline >= 0, "MaximumIncomeTimeOffline", "must not be negative");
}

// Checks the level list as a whole, then each entry through CheckLevelData. The loop over the
// kinds must come first: the dictionary is built from the list, so finding a kind there also
// proves that the list has a first entry to read the width from.
void ConfigValidator::CheckLevelKinds() const {
  const BaseDataObject& d = data_;
  for (int kind = 0; kind < kLevelTypeCount; ++kind) {
    Require(d.LevelDatasDictionary.contains(static_cast<LevelType>(kind)), "LevelDatasList",
            fmt::format("has no level kind with LevelType {}", kind));
  }
  // The first entry sets the width for all kinds. Its own lower bound of 3 is checked in
  // CheckLevelData, which the loop below reaches before the width is used for the background
  // distance.
  const int width = d.LevelDatasList.front().ElementsInLine;
  for (std::size_t i = 0; i < d.LevelDatasList.size(); ++i) {
    const std::string path = fmt::format("LevelDatasList[{}]", i);
    Require(d.LevelDatasList[i].ElementsInLine == width, path + ".ElementsInLine",
            fmt::format("is {}, must equal LevelDatasList[0].ElementsInLine ({}): the field is built once",
                        d.LevelDatasList[i].ElementsInLine, width));
    CheckLevelData(d.LevelDatasList[i], path);
  }
  // Both sides are doubled to avoid halving, and the product is taken in double so that it cannot
  // wrap. With a TableOffset of 2 and 5 tables in a line, the outer tables stand 2 x 4 / 2 = 4
  // from the middle, so an offset of 4 passes and 3 fails.
  Require(2.0 * d.BackgroundObjectsOffset >= static_cast<double>(d.TableOffset) * (width - 1),
          "BackgroundObjectsOffset",
          "keeps the dice from the outer tables (it must be at least TableOffset x (ElementsInLine - 1) / 2)");
}

// Checks one level kind; the path names it in errors, such as LevelDatasList[1], and is extended
// for each field and nested list. PlayerStartPosition and NumberOfLinesAfterFinish have already
// been checked by CheckWindow.
void ConfigValidator::CheckLevelData(const LevelData& level, const std::string& path) const {
  Require(level.ElementsInLine >= 3, path + ".ElementsInLine", "must be at least 3");
  Require(level.ChanceOfSecondTableAppear >= 0 && level.ChanceOfSecondTableAppear <= 100,
          path + ".ChanceOfSecondTableAppear", "must be a percentage from 0 to 100");
  Require(level.CellsCountBeforeNextSlider >= 0, path + ".CellsCountBeforeNextSlider", "must not be negative");
  Require(level.MinimumLevelLength > Wide(data_.PlayerStartPosition) + 1, path + ".MinimumLevelLength",
          "puts the finish line at or before the line after the player's start");
  Require(level.MaximumLevelLength >= level.MinimumLevelLength, path + ".MaximumLevelLength",
          "must not be below MinimumLevelLength");
  const long long lastLine = Wide(level.MaximumLevelLength) + data_.NumberOfLinesAfterFinish;
  Require(lastLine <= kMaxLines, path + ".MaximumLevelLength",
          fmt::format("is {}, with NumberOfLinesAfterFinish ({}) a level would run to line {}, beyond {}",
                      level.MaximumLevelLength, data_.NumberOfLinesAfterFinish, lastLine, kMaxLines));
  for (std::size_t i = 0; i < level.BuffList.size(); ++i) {
    const Buff& buff = level.BuffList[i];
    const std::string buffPath = fmt::format("{}.BuffList[{}]", path, i);
    Require(IsTableKind(buff.Id), buffPath + ".Id", "must be a table kind from 0 to 8");
    Require(buff.Duration >= 0, buffPath + ".Duration", "must not be negative");
    // Reads as an implication: a Buf2 entry needs a jump of at least 1, while other kinds pass
    // whatever their distance, so they may leave it at the default 0.
    Require(buff.Id != TableType::Buf2 || buff.JumpDistance >= 1, buffPath + ".JumpDistance",
            "the spring must jump at least one line");
    Require(buff.JumpDistance <= kMaxLines, buffPath + ".JumpDistance",
            fmt::format("is {}, must be at most {}", buff.JumpDistance, kMaxLines));
  }
  for (std::size_t i = 0; i < level.UnsafeZoneList.size(); ++i) {
    const UnsafeZone& zone = level.UnsafeZoneList[i];
    const std::string zonePath = fmt::format("{}.UnsafeZoneList[{}]", path, i);
    Require(IsTableKind(zone.Id), zonePath + ".Id", "must be a table kind from 0 to 8");
    Require(zone.DestructionTime >= 0, zonePath + ".DestructionTime", "must not be negative");
  }
  for (std::size_t i = 0; i < level.CustomZoneList.size(); ++i) {
    const CustomZone& zone = level.CustomZoneList[i];
    const std::string zonePath = fmt::format("{}.CustomZoneList[{}]", path, i);
    Require(IsTableKind(zone.Id), zonePath + ".Id", "must be a table kind from 0 to 8");
    // One condition covers two faults, a negative minimum and a maximum below the minimum, and
    // both are reported under MaximumCellCount. Equal counts pass and give a run of fixed length.
    Require(zone.MinimumCellCount >= 0 && zone.MinimumCellCount <= zone.MaximumCellCount,
            zonePath + ".MaximumCellCount", "must not be below MinimumCellCount, which must not be negative");
  }
  // The weights are checked per list, after the single entries have passed their own checks.
  CheckTableWeights(level, path);
  CheckBots(level, path);
}

// Each weighted pick takes one roll from 0 to 99: weights beyond 100 in all could never be drawn.
void ConfigValidator::CheckTableWeights(const LevelData& level, const std::string& path) const {
  // The sign is tested before the sum because a negative weight could hide an excess: 120 and -30
  // add up to an acceptable 90. Despite its name, allPositive also holds for zero weights. A sum
  // below 100 is accepted, so with weights of 30 and 50 the rolls from 80 to 99 pick no entry.
  const auto requireWeights = [&](long long sum, bool allPositive, const std::string& weightsPath) {
    Require(allPositive, weightsPath, "must not be negative");
    Require(sum <= 100, weightsPath, fmt::format("add up to {}, more than 100", sum));
  };
  // Generic over the item type, so one helper serves the buff, unsafe zone and custom zone lists.
  // An empty list counts as nonnegative, and its sum of 0 passes too.
  const auto nonNegative = [](const auto& items, auto weight) {
    return std::all_of(items.begin(), items.end(), [&](const auto& item) { return item.*weight >= 0; });
  };
  requireWeights(SumOf(level.BuffList, &Buff::AppearChance), nonNegative(level.BuffList, &Buff::AppearChance),
                 path + ".BuffList AppearChance");
  requireWeights(SumOf(level.BuffList, &Buff::SecondAppearChance),
                 nonNegative(level.BuffList, &Buff::SecondAppearChance), path + ".BuffList SecondAppearChance");
  requireWeights(SumOf(level.UnsafeZoneList, &UnsafeZone::SecondAppearChance),
                 nonNegative(level.UnsafeZoneList, &UnsafeZone::SecondAppearChance),
                 path + ".UnsafeZoneList SecondAppearChance");
  requireWeights(SumOf(level.CustomZoneList, &CustomZone::AppearChance),
                 nonNegative(level.CustomZoneList, &CustomZone::AppearChance), path + ".CustomZoneList AppearChance");
}

// Unlike the table weights, the bot weights must reach exactly 100, as a draw has to end with a
// bot. Weights of 50, 30 and 20 pass; 50 and 30 alone would leave a fifth of the rolls without
// one.
void ConfigValidator::CheckBots(const LevelData& level, const std::string& path) const {
  long long sum = 0;
  for (std::size_t i = 0; i < level.BotList.size(); ++i) {
    const Bot& bot = level.BotList[i];
    const std::string botPath = fmt::format("{}.BotList[{}]", path, i);
    Require(bot.AppearChance >= 0, botPath + ".AppearChance", "must not be negative");
    Require(bot.MinJumpLatency >= 0 && bot.MinJumpLatency <= bot.MaxJumpLatency, botPath + ".MaxJumpLatency",
            "must not be below MinJumpLatency, which must not be negative");
    // Both offsets may be negative; just their order is checked.
    Require(bot.MinLevelOffset <= bot.MaxLevelOffset, botPath + ".MaxLevelOffset", "must not be below MinLevelOffset");
    Require(bot.LevelCoefficient >= 0, botPath + ".LevelCoefficient", "must not be negative");
    sum += bot.AppearChance;
  }
  // An empty list is allowed and skips the rule on the sum. Negative weights were refused in the
  // loop, so a sum of 100 cannot come from weights that cancel out.
  Require(level.BotList.empty() || sum == 100, path + ".BotList AppearChance",
          fmt::format("add up to {}; they must add up to 100 so that every draw picks a bot", sum));
}

// Makes the level ranges of the dice cover the numbers from 1 to INT_MAX without gap or overlap,
// so that a positive level belongs to exactly one die. Ranges of 1 to 9, 10 to 19 and 20 to
// INT_MAX pass.
void ConfigValidator::CheckDice() const {
  const std::vector<Dice>& dice = data_.DiceList;
  Require(!dice.empty(), "DiceList", "needs at least one die");
  for (std::size_t i = 0; i < dice.size(); ++i) {
    const std::string path = fmt::format("DiceList[{}]", i);
    Require(Number(dice[i].Type) == Number(i), path + ".Type", fmt::format("must equal its position {}", i));
    // Widened because an earlier range may already end at INT_MAX. The expected minimum is then
    // 2147483648, which no int equals, so a die placed after an open-ended range is refused
    // instead of the addition overflowing.
    const long long expectedMin = i == 0 ? 1 : Wide(dice[i - 1].MaxLevel) + 1;
    Require(
        dice[i].MinLevel == expectedMin, path + ".MinLevel",
        fmt::format("is {}, must be {} so that the ranges follow one another from 1", dice[i].MinLevel, expectedMin));
    Require(dice[i].MaxLevel >= dice[i].MinLevel, path + ".MaxLevel", "must not be below MinLevel");
  }
  // Reading the last element is valid because an empty list was refused at the top.
  Require(dice.back().MaxLevel == INT_MAX, fmt::format("DiceList[{}].MaxLevel", dice.size() - 1),
          fmt::format("the last range must be open-ended ({})", INT_MAX));
}

void ConfigValidator::CheckLocations() const {
  const std::vector<Location>& locations = data_.Locations;
  Require(!locations.empty(), "Locations", "needs at least one location");
  // Without a location that is unlocked from the outset the list is refused, however its
  // requirements are set.
  Require(std::any_of(locations.begin(), locations.end(), [](const Location& l) { return l.Unlocked; }), "Locations",
          "needs at least one location with Unlocked set");
  for (std::size_t i = 0; i < locations.size(); ++i) {
    const std::string path = fmt::format("Locations[{}]", i);
    Require(locations[i].Id == Number(i), path + ".Id",
            fmt::format("is {}, must equal its position {}", locations[i].Id, i));
    for (std::size_t r = 0; r < locations[i].Requirement.size(); ++r) {
      const LocationRequirement& requirement = locations[i].Requirement[r];
      const std::string requirementPath = fmt::format("{}.Requirement[{}]", path, r);
      // Ids equal positions, so comparing with the size of the list tells whether the named
      // location exists. With 4 locations the highest id is 3.
      Require(Number(requirement.Id) < Number(locations.size()), requirementPath + ".Id",
              fmt::format("names location {}, which is not configured", Number(requirement.Id)));
      Require(requirement.Level >= 1, requirementPath + ".Level", "must be at least 1");
    }
  }
}

void ConfigValidator::CheckAchievements() const {
  const std::vector<Achievement>& ladders = data_.AchievementsList;
  // The exact count together with the position rule below means that a type's number is the index
  // of its ladder, which CheckSkins depends on.
  Require(ladders.size() == kAchievementTypeCount, "AchievementsList",
          fmt::format("has {} ladders, must have one per AchievementType ({})", ladders.size(), kAchievementTypeCount));
  for (std::size_t i = 0; i < ladders.size(); ++i) {
    const std::string path = fmt::format("AchievementsList[{}]", i);
    Require(Number(ladders[i].Type) == Number(i), path + ".Type", fmt::format("must equal its position {}", i));
    Require(!ladders[i].Levels.empty(), path + ".Levels", "needs at least one step");
    for (std::size_t k = 0; k < ladders[i].Levels.size(); ++k) {
      // Starting from 0 makes the first threshold at least 1. The comparison is strict, so 10, 50,
      // 100 passes and 10, 10, 50 fails at index 1.
      const int previous = k == 0 ? 0 : ladders[i].Levels[k - 1];
      Require(ladders[i].Levels[k] > previous, fmt::format("{}.Levels[{}]", path, k),
              "the thresholds must be positive and rise step by step");
    }
  }
}

void ConfigValidator::CheckSkins() const {
  const std::vector<DiceCustomize>& skins = data_.DiceCustomize;
  Require(!skins.empty(), "DiceCustomize", "needs at least one skin");
  // Tiers are found by their id in TierTypesDictionary, so unlike skins they need not stand at the
  // position their id names.
  for (std::size_t i = 0; i < data_.TierTypesList.size(); ++i) {
    Require(data_.TierTypesList[i].Cost.Count >= 0, fmt::format("TierTypesList[{}].Cost.Count", i),
            "must not be negative");
  }
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const std::string path = fmt::format("DiceCustomize[{}]", i);
    Require(skins[i].Id == Number(i), path + ".Id", fmt::format("is {}, must equal its position {}", skins[i].Id, i));
    Require(data_.TierTypesDictionary.contains(skins[i].TierId), path + ".TierId",
            fmt::format("names tier {}, which is not in TierTypesList", skins[i].TierId));
    for (std::size_t r = 0; r < skins[i].Requirement.size(); ++r) {
      const CustomizeRequirement& requirement = skins[i].Requirement[r];
      // Indexes the ladders by type, which needs CheckAchievements to have run first. That check
      // also refuses empty ladders, so steps is at least 1.
      const int steps = Number(data_.AchievementsList[Number(requirement.Type)].Levels.size());
      // Steps count from 0: a ladder of 5 thresholds accepts levels 0 to 4.
      Require(requirement.Level >= 0 && requirement.Level < steps, fmt::format("{}.Requirement[{}].Level", path, r),
              fmt::format("must name a step of ladder {} (0 to {})", Number(requirement.Type), steps - 1));
    }
  }
}

// One record per Upgrade, each at the position of its id, so that an upgrade's number can serve as
// the index of its data.
void ConfigValidator::CheckUpgrades() const {
  const std::vector<UpgradeData>& upgrades = data_.UpgradeDataList;
  Require(upgrades.size() == kUpgradeCount, "UpgradeDataList",
          fmt::format("has {} upgrades, must have one per Upgrade ({})", upgrades.size(), kUpgradeCount));
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    const std::string path = fmt::format("UpgradeDataList[{}]", i);
    Require(upgrades[i].Id == Number(i), path + ".Id",
            fmt::format("is {}, must equal its position {}", upgrades[i].Id, i));
    Require(upgrades[i].Price >= 0, path + ".Price", "must not be negative");
    // The three factors share one message, so the path stops at the record. Zero is refused for
    // them, while a Price of 0 passes.
    Require(upgrades[i].PriceRatio > 0 && upgrades[i].Param > 0 && upgrades[i].ParamRatio > 0, path,
            "PriceRatio, Param and ParamRatio must be positive");
  }
}

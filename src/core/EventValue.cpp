/*
 * Translates events between three forms: group and value, dense index, and "Group.Value" text. Two
 * levels of constant tables hold the names, the first subscripted by group and the second by
 * value, so turning an event into text is a plain look-up while parsing searches the same tables
 * in reverse. The tables must follow the declaration order of EventGroup and EventType; a
 * compile-time check compares their lengths. The name views point at string literals and stay
 * valid for the whole run.
 */
#include "core/EventValue.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Position is meaning here: FindGroup casts the place of a match straight to EventGroup. The
// array's fixed length rejects a surplus name, but a forgotten one would leave an empty entry at
// the end.
constexpr std::array<std::string_view, kEventGroupCount> kGroupNames = {
    "Destroy",      "Base",        "Upgrade",  "Input",  "InputPreview",
    "InputManager", "Character",   "Resource", "Fabric", "CharacterManager",
    "Game",         "Achievement", "AD",       "BotAI",  "Player",
    "Animation",    "Level",       "Camera",   "Audio",  "Tutorial",
    "Analytics",
};

// These arrays leave their length to the compiler, so each size is the number of names really
// written, which is what NamesMatchGroupSizes relies on.
constexpr std::string_view kDestroyNames[] = {"Global"};
constexpr std::string_view kBaseNames[] = {"Block"};
constexpr std::string_view kUpgradeNames[] = {"OfflineIncome", "CollectOfflineIncome", "UpgradeLevelUpSuccess",
                                              "UpgradeLevelUpAD", "UpgradeLevelUp"};
// Order follows the enumeration's numbers and differs from the preview list below: subscript 3 is
// Left here and Stay there.
constexpr std::string_view kInputNames[] = {"Touch", "Swipe", "Jump", "Left", "Right", "Stay", "Forward"};
constexpr std::string_view kInputPreviewNames[] = {"Left", "Right", "Forward", "Stay"};
constexpr std::string_view kInputManagerNames[] = {"InputBlock"};
constexpr std::string_view kCharacterNames[] = {"Remove", "LevelUp"};
constexpr std::string_view kResourceNames[] = {"UpdateResource"};
constexpr std::string_view kFabricNames[] = {"CreateInputManager",
                                             "CreateLoadManager",
                                             "CreateGenerationManager",
                                             "CreateCharacterManager",
                                             "CreateLevelManager",
                                             "CreateCharacter",
                                             "CreateBot",
                                             "CreateTutorialManager",
                                             "CreateCharacterManagerForTutorial",
                                             "CreateLevelManagerForTutorial",
                                             "CreateAchievementManager",
                                             "CreateAnalyticsManager",
                                             "CreateUpdgradeManager",
                                             "CreateLevelManagerForPreview",
                                             "CreateCharacterManagerForPreview"};
constexpr std::string_view kCharacterManagerNames[] = {"CreatePlayer",         "CreateBot",      "RemoveCharacter",
                                                       "GetCharacterPosition", "TableDestroyed", "RemoveAllBots"};
constexpr std::string_view kGameNames[] = {"Load",      "LoadingFinish", "LoadingProgress", "Pause",
                                           "Play",      "Continue",      "TryAgain",        "PlayerLose",
                                           "PlayerWin", "GameProgress",  "ADWatch"};
constexpr std::string_view kAchievementNames[] = {"AchievementManagerInitializationComplete",
                                                  "AddJumpScore",
                                                  "AddKillScore",
                                                  "JumpScoreCalculated",
                                                  "NewAchievement",
                                                  "CustomizeUnlocked",
                                                  "SelectNewCustomize",
                                                  "LocationUnlocked",
                                                  "SelectNewLocation"};
constexpr std::string_view kADNames[] = {"Watch",    "ShowBanner", "HideBanner",     "EventFreeResourceAD",
                                         "ADLoaded", "WinReward",  "ShowBlockScreen"};
constexpr std::string_view kBotAINames[] = {"NextTable", "ReadyToJump", "EnableAI"};
constexpr std::string_view kPlayerNames[] = {"BuffReceive", "BuffTimeout", "ItemConsumed", "ScoreIncrease"};
constexpr std::string_view kAnimationNames[] = {"Lose", "Win"};
constexpr std::string_view kLevelNames[] = {"OccupyCell",       "DeOccupyCell",     "GenerateLine",      "DestroyTable",
                                            "ShowLevelPreview", "HideLevelPreview", "SelectLevelPreview"};
constexpr std::string_view kCameraNames[] = {"MoveTo", "TitlePosition", "ShowLevelPreview"};
constexpr std::string_view kAudioNames[] = {"ChangeMusicSettings", "ChangeSoundSettings", "PauseBackgroundMusic",
                                            "PlayClick", "PlayBackgroundMusic"};
constexpr std::string_view kTutorialNames[] = {"StartTutorialStage",        "TutorialFail",
                                               "TutorialComplete",          "NewCheckPointReached",
                                               "AllTutorialStageCompleted", "TutorialWinView"};
// The longest list, with 18 names for the values 0 to 17.
constexpr std::string_view kAnalyticsNames[] = {"SettingsClick",
                                                "CustomizeClick",
                                                "LocationClick",
                                                "PickSkin",
                                                "LevelFailContinue",
                                                "LevelFailTryAgain",
                                                "UnlockAchievement",
                                                "UnlockLocations",
                                                "StartTutorialStage",
                                                "CompleteTutorialStage",
                                                "LevelComplete",
                                                "LevelFail",
                                                "LevelStart",
                                                "Upgrade",
                                                "LevelCompleteCollect",
                                                "OfflineIncomeCollect",
                                                "Resource",
                                                "UpgradeAD"};

// Spans let rows of different lengths share one table without copying. Rows go by EventGroup, and
// swapping two rows of equal length, such as Destroy and Base with one name each, would still
// compile.
constexpr std::array<std::span<const std::string_view>, kEventGroupCount> kValueNames = {
    kDestroyNames,      kBaseNames,        kUpgradeNames,  kInputNames,  kInputPreviewNames,
    kInputManagerNames, kCharacterNames,   kResourceNames, kFabricNames, kCharacterManagerNames,
    kGameNames,         kAchievementNames, kADNames,       kBotAINames,  kPlayerNames,
    kAnimationNames,    kLevelNames,       kCameraNames,   kAudioNames,  kTutorialNames,
    kAnalyticsNames,
};

// Compares counts only. It catches a value added without its name, or a name without its value,
// but not two names in the wrong order or a misspelt one.
constexpr bool NamesMatchGroupSizes() {
  for (int group = 0; group < kEventGroupCount; ++group) {
    if (static_cast<std::int32_t>(kValueNames[group].size()) != kEventGroupSizes[group]) return false;
  }
  return true;
}
// Name relies on this check: IsDefined tests a value against kEventGroupSizes, and the subscript
// then goes into kValueNames, so the two lengths have to agree.
static_assert(NamesMatchGroupSizes(), "every event value needs exactly one name");

// The match is exact and case-sensitive. "Game" is found at position 10, which is
// EventGroup::Game; "game" gives nullopt.
std::optional<EventGroup> FindGroup(std::string_view name) {
  const auto found = std::find(kGroupNames.begin(), kGroupNames.end(), name);
  if (found == kGroupNames.end()) return std::nullopt;
  return static_cast<EventGroup>(found - kGroupNames.begin());
}

}  // namespace

// Undoes Index. The index must lie between 0 and kEventValueCount - 1: a negative one would select
// group -1, and one past the end gives an Analytics value that isn't defined.
EventValue EventValue::FromIndex(int index) {
  // Finds the first group that starts after the index, so the group before it holds the index. For
  // 47 that is Achievement, which starts at 54; one step back is Game, which starts at 43, and 47
  // - 43 = 4 is Play. upper_bound rather than lower_bound matters at a group's first value: 43
  // itself must also land in Game.
  const auto next = std::upper_bound(kEventGroupOffsets.begin(), kEventGroupOffsets.end(), index);
  const auto group = static_cast<int>(next - kEventGroupOffsets.begin()) - 1;
  return EventValue(static_cast<EventGroup>(group), index - kEventGroupOffsets[group]);
}

std::string_view EventValue::GroupName() const {
  const auto group = static_cast<int>(group_);
  // The group may have been cast from a number with no enumerator, so it is checked before it is
  // used as a subscript; such a group has an empty name.
  return group < kEventGroupCount ? kGroupNames[group] : std::string_view();
}

std::string_view EventValue::Name() const {
  // IsDefined covers both subscripts, the group and the value, before either table is touched.
  return IsDefined() ? kValueNames[static_cast<int>(group_)][value_] : std::string_view();
}

// The dot is written even when a part is empty, so an undefined value in Game reads "Game.". Parse
// gives nullopt for that, since no value has an empty name.
std::string EventValue::FullName() const {
  std::string name(GroupName());
  name += '.';
  name += Name();
  return name;
}

// Each way to fail ends in nullopt: no dot, an unknown group, or a name the group lacks. A
// returned value is always defined, because its number is the position of a name that was found.
std::optional<EventValue> EventValue::Parse(std::string_view fullName) {
  // Splits at the first dot, and all that follows counts as the value's name: "Game.Play.Now"
  // looks for "Play.Now" in Game and fails.
  const auto dot = fullName.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::optional<EventGroup> group = FindGroup(fullName.substr(0, dot));
  if (!group) return std::nullopt;
  const std::span<const std::string_view> names = kValueNames[static_cast<int>(*group)];
  // Only the chosen group's names are searched, so "Input.Left" gives 3 and "InputPreview.Left"
  // gives 0.
  const auto found = std::find(names.begin(), names.end(), fullName.substr(dot + 1));
  if (found == names.end()) return std::nullopt;
  return EventValue(*group, static_cast<std::int32_t>(found - names.begin()));
}

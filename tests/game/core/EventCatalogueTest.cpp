/*
 * Holds a hand-written table of events against the catalogue that the game code exports. The first
 * test walks the table and checks each value's group, number, name and conversions. The second
 * turns the interface list into a map from event to method and compares it with the table. The
 * third checks that equal numbers or names in different groups stay different values, and the last
 * two use input that lies outside the table. A change to an event's name, number, order or binding
 * in the game code needs the same change in its row here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

#include "EventValuePrinting.h"
#include "core/EventType.h"
#include "core/EventValue.h"
#include "core/events/EventInterfaces.h"

namespace {

// One row states the same event several ways. The value is the constant the game code uses, and
// the other members are literals written by hand, so a mistake in the constant's tables cannot
// agree with itself. The string views point at literals, which live as long as the program.
struct CatalogueRow {
  EventValue value;
  std::string_view group;
  // Counts from 0 within the group and starts again for the next one: Input.Left is 3 while
  // InputPreview.Left is 0. The number alone therefore does not identify an event.
  int number;
  // The event's name and its method's name can differ, so neither is derived from the other:
  // Destroy.Global is bound to GlobalDestroy and Input.Swipe to IEventUI.Touch2.
  std::string_view name;
  // The word "none" says that no interface method is bound to the value. The binding test leaves
  // such rows out of its expected map, so adding a binding in the game code without changing the
  // row makes that test fail.
  std::string_view boundMethod;  // "Interface.Method" or "none"
};

// The game's event catalogue, written out row by row.
const CatalogueRow kCatalogue[] = {
    {EventType::Destroy::Global, "Destroy", 0, "Global", "IEventDestroy.GlobalDestroy"},
    {EventType::Base::Block, "Base", 0, "Block", "none"},
    {EventType::Upgrade::OfflineIncome, "Upgrade", 0, "OfflineIncome", "IOfflineIncome.I_OfflineIncome"},
    {EventType::Upgrade::CollectOfflineIncome, "Upgrade", 1, "CollectOfflineIncome",
     "ICollectOfflineIncome.I_CollectOfflineIncome"},
    {EventType::Upgrade::UpgradeLevelUpSuccess, "Upgrade", 2, "UpgradeLevelUpSuccess",
     "IUpgradeLevelUpSuccess.I_UpgradeLevelUpSuccess"},
    {EventType::Upgrade::UpgradeLevelUpAD, "Upgrade", 3, "UpgradeLevelUpAD", "IUpgradeLevelUpAD.I_UpgradeLevelUpAD"},
    {EventType::Upgrade::UpgradeLevelUp, "Upgrade", 4, "UpgradeLevelUp", "IUpgradeLevelUp.I_UpgradeLevelUp"},
    {EventType::Input::Touch, "Input", 0, "Touch", "none"},
    {EventType::Input::Swipe, "Input", 1, "Swipe", "IEventUI.Touch2"},
    {EventType::Input::Jump, "Input", 2, "Jump", "none"},
    {EventType::Input::Left, "Input", 3, "Left", "IEventInput.Left"},
    {EventType::Input::Right, "Input", 4, "Right", "IEventInput.Right"},
    {EventType::Input::Stay, "Input", 5, "Stay", "none"},
    {EventType::Input::Forward, "Input", 6, "Forward", "IEventInput.Forward"},
    {EventType::InputPreview::Left, "InputPreview", 0, "Left", "IEventInputLevelPreview.Left"},
    {EventType::InputPreview::Right, "InputPreview", 1, "Right", "IEventInputLevelPreview.Right"},
    {EventType::InputPreview::Forward, "InputPreview", 2, "Forward", "IEventInputLevelPreview.Forward"},
    {EventType::InputPreview::Stay, "InputPreview", 3, "Stay", "none"},
    {EventType::InputManager::InputBlock, "InputManager", 0, "InputBlock", "IEventInputManager.InputBlock"},
    {EventType::Character::Remove, "Character", 0, "Remove", "IEventCharacterRemove.Remove"},
    {EventType::Character::LevelUp, "Character", 1, "LevelUp", "IEventCharacterLevelUp.CharacterLevelUp"},
    {EventType::Resource::UpdateResource, "Resource", 0, "UpdateResource", "IUpdateResource.I_UpdateResource"},
    {EventType::Fabric::CreateInputManager, "Fabric", 0, "CreateInputManager", "IEventFabric.CreateInputManager"},
    {EventType::Fabric::CreateLoadManager, "Fabric", 1, "CreateLoadManager", "IEventFabric.CreateLoadManager"},
    {EventType::Fabric::CreateGenerationManager, "Fabric", 2, "CreateGenerationManager",
     "IEventFabric.CreateGenerationManager"},
    {EventType::Fabric::CreateCharacterManager, "Fabric", 3, "CreateCharacterManager",
     "IEventFabric.CreateCharacterManager"},
    {EventType::Fabric::CreateLevelManager, "Fabric", 4, "CreateLevelManager", "IEventFabric.CreateLevelManager"},
    {EventType::Fabric::CreateCharacter, "Fabric", 5, "CreateCharacter", "IEventFabric.CreateCharacter"},
    {EventType::Fabric::CreateBot, "Fabric", 6, "CreateBot", "IEventFabric.CreateBot"},
    {EventType::Fabric::CreateTutorialManager, "Fabric", 7, "CreateTutorialManager",
     "IEventFabric.CreateTutorialManager"},
    {EventType::Fabric::CreateCharacterManagerForTutorial, "Fabric", 8, "CreateCharacterManagerForTutorial",
     "IEventFabric.CreateCharacterManagerForTutorial"},
    {EventType::Fabric::CreateLevelManagerForTutorial, "Fabric", 9, "CreateLevelManagerForTutorial",
     "IEventFabric.CreateLevelManagerForTutorial"},
    {EventType::Fabric::CreateAchievementManager, "Fabric", 10, "CreateAchievementManager",
     "IEventFabric.CreateAchievementManager"},
    {EventType::Fabric::CreateAnalyticsManager, "Fabric", 11, "CreateAnalyticsManager",
     "IEventFabric.CreateAnalyticsManager"},
    {EventType::Fabric::CreateUpdgradeManager, "Fabric", 12, "CreateUpdgradeManager",
     "IEventFabric.CreateUpgradeManager"},
    {EventType::Fabric::CreateLevelManagerForPreview, "Fabric", 13, "CreateLevelManagerForPreview",
     "IEventFabric.CreateLevelManagerForPreview"},
    {EventType::Fabric::CreateCharacterManagerForPreview, "Fabric", 14, "CreateCharacterManagerForPreview",
     "IEventFabric.CreateCharacterManagerForPreview"},
    {EventType::CharacterManager::CreatePlayer, "CharacterManager", 0, "CreatePlayer",
     "IEventCharacterManager.CreatePlayer"},
    {EventType::CharacterManager::CreateBot, "CharacterManager", 1, "CreateBot", "IEventCharacterManager.CreateBot"},
    {EventType::CharacterManager::RemoveCharacter, "CharacterManager", 2, "RemoveCharacter",
     "IEventCharacterManager.RemoveCharacter"},
    {EventType::CharacterManager::GetCharacterPosition, "CharacterManager", 3, "GetCharacterPosition", "none"},
    {EventType::CharacterManager::TableDestroyed, "CharacterManager", 4, "TableDestroyed",
     "IEventTableDestroyed.TableDestroyed"},
    {EventType::CharacterManager::RemoveAllBots, "CharacterManager", 5, "RemoveAllBots",
     "IEventCharacterManager.RemoveAllBots"},
    {EventType::Game::Load, "Game", 0, "Load", "IEventGame.LoadGame"},
    {EventType::Game::LoadingFinish, "Game", 1, "LoadingFinish", "IEventGame.LoadingFinish"},
    {EventType::Game::LoadingProgress, "Game", 2, "LoadingProgress", "IEventGame.LoadingProgress"},
    {EventType::Game::Pause, "Game", 3, "Pause", "IEventGame.PauseGame"},
    {EventType::Game::Play, "Game", 4, "Play", "IEventGame.PlayGame"},
    {EventType::Game::Continue, "Game", 5, "Continue", "IEventGame.ContinueGame"},
    {EventType::Game::TryAgain, "Game", 6, "TryAgain", "IEventGame.TryAgainGame"},
    {EventType::Game::PlayerLose, "Game", 7, "PlayerLose", "IEventGame.PlayerLoseGame"},
    {EventType::Game::PlayerWin, "Game", 8, "PlayerWin", "IEventGameWin.PlayerWinGame"},
    {EventType::Game::GameProgress, "Game", 9, "GameProgress", "IEventGame.GameProgress"},
    {EventType::Game::ADWatch, "Game", 10, "ADWatch", "none"},
    {EventType::Achievement::AchievementManagerInitializationComplete, "Achievement", 0,
     "AchievementManagerInitializationComplete",
     "IEventAchievementManagerInitializationComplete.AchievementManagerInitializationComplete"},
    {EventType::Achievement::AddJumpScore, "Achievement", 1, "AddJumpScore", "IEventJumpScore.AddJumpScore"},
    {EventType::Achievement::AddKillScore, "Achievement", 2, "AddKillScore", "IEventKillScore.AddKillScore"},
    {EventType::Achievement::JumpScoreCalculated, "Achievement", 3, "JumpScoreCalculated",
     "IEventJumpScoreCalculated.JumpScoreCalculated"},
    {EventType::Achievement::NewAchievement, "Achievement", 4, "NewAchievement", "IEventNewAchievement.NewAchievement"},
    {EventType::Achievement::CustomizeUnlocked, "Achievement", 5, "CustomizeUnlocked",
     "IEventCustomizeUnlocked.CustomizeUnlocked"},
    {EventType::Achievement::SelectNewCustomize, "Achievement", 6, "SelectNewCustomize",
     "IEventSelectNewCustomize.SelectNewCustomize"},
    {EventType::Achievement::LocationUnlocked, "Achievement", 7, "LocationUnlocked",
     "IEventLocationUnlocked.LocationUnlocked"},
    {EventType::Achievement::SelectNewLocation, "Achievement", 8, "SelectNewLocation",
     "IEventSelectNewLocation.SelectNewLocation"},
    {EventType::AD::Watch, "AD", 0, "Watch", "IEventAD.WatchAD"},
    {EventType::AD::ShowBanner, "AD", 1, "ShowBanner", "IEventShowBanner.ShowBanner"},
    {EventType::AD::HideBanner, "AD", 2, "HideBanner", "IEventHideBanner.HideBanner"},
    {EventType::AD::EventFreeResourceAD, "AD", 3, "EventFreeResourceAD", "IEventFreeResourceAD.I_EventFreeResourceAD"},
    {EventType::AD::ADLoaded, "AD", 4, "ADLoaded", "IADLoaded.I_ADLoaded"},
    {EventType::AD::WinReward, "AD", 5, "WinReward", "IEventWinReward.I_EventWinReward"},
    {EventType::AD::ShowBlockScreen, "AD", 6, "ShowBlockScreen", "IShowHideADBlockScreen.I_ShowHideADBlockScreen"},
    {EventType::BotAI::NextTable, "BotAI", 0, "NextTable", "IEventBotAI.NextTable"},
    {EventType::BotAI::ReadyToJump, "BotAI", 1, "ReadyToJump", "IEventBotAI.ReadyToJump"},
    {EventType::BotAI::EnableAI, "BotAI", 2, "EnableAI", "IEventBotAI.EnableAI"},
    {EventType::Player::BuffReceive, "Player", 0, "BuffReceive", "IEventPlayer.BuffReceive"},
    {EventType::Player::BuffTimeout, "Player", 1, "BuffTimeout", "none"},
    {EventType::Player::ItemConsumed, "Player", 2, "ItemConsumed", "IEventPlayer.ItemConsumed"},
    {EventType::Player::ScoreIncrease, "Player", 3, "ScoreIncrease", "IEventScore.I_ScoreIncrease"},
    {EventType::Animation::Lose, "Animation", 0, "Lose", "IEventAnimationLose.LoseAnimation"},
    {EventType::Animation::Win, "Animation", 1, "Win", "IEventAnimationWin.WinAnimationComplete"},
    {EventType::Level::OccupyCell, "Level", 0, "OccupyCell", "IEventLevel.OccupyCell"},
    {EventType::Level::DeOccupyCell, "Level", 1, "DeOccupyCell", "IEventLevel.DeOccupyCell"},
    {EventType::Level::GenerateLine, "Level", 2, "GenerateLine", "IEventLevel.GenerateLine"},
    {EventType::Level::DestroyTable, "Level", 3, "DestroyTable", "IEventLevel.SetDestroyTableTimer"},
    {EventType::Level::ShowLevelPreview, "Level", 4, "ShowLevelPreview", "IShowLevelPreview.I_ShowLevelPreview"},
    {EventType::Level::HideLevelPreview, "Level", 5, "HideLevelPreview", "IHideLevelPreview.I_HideLevelPreview"},
    {EventType::Level::SelectLevelPreview, "Level", 6, "SelectLevelPreview",
     "ISelectLevelPreview.I_SelectLevelPreview"},
    {EventType::Camera::MoveTo, "Camera", 0, "MoveTo", "IEventCamera.MoveTo"},
    {EventType::Camera::TitlePosition, "Camera", 1, "TitlePosition", "IEventCamera.TitlePosition"},
    {EventType::Camera::ShowLevelPreview, "Camera", 2, "ShowLevelPreview", "IEventCamera.I_ShowLevelPreview"},
    {EventType::Audio::ChangeMusicSettings, "Audio", 0, "ChangeMusicSettings", "IEventAudio.ChangeMusicSettings"},
    {EventType::Audio::ChangeSoundSettings, "Audio", 1, "ChangeSoundSettings", "IEventAudio.ChangeSoundSettings"},
    {EventType::Audio::PauseBackgroundMusic, "Audio", 2, "PauseBackgroundMusic", "IEventAudio.PauseBackgroundMusic"},
    {EventType::Audio::PlayClick, "Audio", 3, "PlayClick", "IEventAudio.PlayClickSound"},
    {EventType::Audio::PlayBackgroundMusic, "Audio", 4, "PlayBackgroundMusic", "IEventAudio.PlayBackgroundMusic"},
    {EventType::Tutorial::StartTutorialStage, "Tutorial", 0, "StartTutorialStage",
     "IEventTutorialStart.StartTutorialStage"},
    {EventType::Tutorial::TutorialFail, "Tutorial", 1, "TutorialFail", "IEventTutorialFail.TutorialFail"},
    {EventType::Tutorial::TutorialComplete, "Tutorial", 2, "TutorialComplete",
     "IEventTutorialComplete.TutorialComplete"},
    {EventType::Tutorial::NewCheckPointReached, "Tutorial", 3, "NewCheckPointReached",
     "IEventTutorialCheckPoint.NewCheckPointReached"},
    {EventType::Tutorial::AllTutorialStageCompleted, "Tutorial", 4, "AllTutorialStageCompleted",
     "IEventTutorialAllStageCompleted.AllTutorialStageCompleted"},
    {EventType::Tutorial::TutorialWinView, "Tutorial", 5, "TutorialWinView", "IEventTutorialWinView.TutorialWinView"},
    {EventType::Analytics::SettingsClick, "Analytics", 0, "SettingsClick", "IEventAnalytics.I_SettingsClick_Analytic"},
    {EventType::Analytics::CustomizeClick, "Analytics", 1, "CustomizeClick",
     "IEventAnalytics.I_CustomizeClick_Analytic"},
    {EventType::Analytics::LocationClick, "Analytics", 2, "LocationClick", "IEventAnalytics.I_LocationClick_Analytic"},
    {EventType::Analytics::PickSkin, "Analytics", 3, "PickSkin", "IEventAnalytics.I_PickSkin_Analytic"},
    {EventType::Analytics::LevelFailContinue, "Analytics", 4, "LevelFailContinue",
     "IEventAnalytics.I_LevelFailContinue_Analytic"},
    {EventType::Analytics::LevelFailTryAgain, "Analytics", 5, "LevelFailTryAgain",
     "IEventAnalytics.I_LevelFailTryAgain_Analytic"},
    {EventType::Analytics::UnlockAchievement, "Analytics", 6, "UnlockAchievement",
     "IEventAnalytics.I_UnlockAchievement_Analytic"},
    {EventType::Analytics::UnlockLocations, "Analytics", 7, "UnlockLocations",
     "IEventAnalytics.I_UnlockLocations_Analytic"},
    {EventType::Analytics::StartTutorialStage, "Analytics", 8, "StartTutorialStage",
     "IEventAnalytics.I_StartTutorialStage_Analytic"},
    {EventType::Analytics::CompleteTutorialStage, "Analytics", 9, "CompleteTutorialStage",
     "IEventAnalytics.I_CompleteTutorialStage_Analytic"},
    {EventType::Analytics::LevelComplete, "Analytics", 10, "LevelComplete", "IEventAnalytics.I_LevelComplete_Analytic"},
    {EventType::Analytics::LevelFail, "Analytics", 11, "LevelFail", "IEventAnalytics.I_LevelFail_Analytic"},
    {EventType::Analytics::LevelStart, "Analytics", 12, "LevelStart", "IEventAnalytics.I_LevelStart_Analytic"},
    {EventType::Analytics::Upgrade, "Analytics", 13, "Upgrade", "IEventAnalytics.I_Upgrade_Analytic"},
    {EventType::Analytics::LevelCompleteCollect, "Analytics", 14, "LevelCompleteCollect",
     "IEventAnalytics.I_LevelCompleteCollect"},
    {EventType::Analytics::OfflineIncomeCollect, "Analytics", 15, "OfflineIncomeCollect",
     "IEventAnalytics.I_OfflineIncomeCollect"},
    {EventType::Analytics::Resource, "Analytics", 16, "Resource", "IAnalyticsResource.I_AnalyticsResource"},
    {EventType::Analytics::UpgradeAD, "Analytics", 17, "UpgradeAD", "IEventAnalytics.I_Upgrade_AD_Analytic"},
};

TEST(EventCatalogueTest, EveryValueHasItsGroupNumberAndName) {
  // The loop below sees only events that have a row, so an event missing from the table would go
  // unnoticed without this count. It is an assertion that ends the test, because the later checks
  // mean little for a table of the wrong length.
  ASSERT_EQ(std::size(kCatalogue), static_cast<std::size_t>(kEventValueCount));
  // Holds how many rows of each group have been seen so far. Reading a new group through the
  // brackets creates its entry with 0, which is also the number its first event must have.
  std::map<std::string_view, int> valuesPerGroup;
  // Starts below the first group's number, so the first row passes the order check.
  int previousGroup = -1;
  for (const CatalogueRow& row : kCatalogue) {
    // Adds the event's full name to each failure in the loop, as the values alone would not tell
    // which row is wrong.
    SCOPED_TRACE(std::string(row.group) + "." + std::string(row.name));
    EXPECT_EQ(row.value.GroupName(), row.group);
    EXPECT_EQ(row.value.Value(), row.number);
    EXPECT_EQ(row.value.Name(), row.name);
    EXPECT_EQ(row.value.FullName(), std::string(row.group) + "." + std::string(row.name));
    // The full name and the index both have to lead back to the same value. Parse gives an empty
    // optional when it finds nothing, and that never equals a value, so a failed lookup is caught
    // here too.
    EXPECT_EQ(EventValue::Parse(row.value.FullName()), row.value);
    EXPECT_EQ(EventValue::FromIndex(row.value.Index()), row.value);
    // Groups come in declaration order, each numbered densely from 0.
    EXPECT_GE(static_cast<int>(row.value.Group()), previousGroup);
    // Rows of the same group follow each other, so an equal group number passes and only a step
    // back fails. A row put under an earlier group's events has to keep to this order.
    previousGroup = static_cast<int>(row.value.Group());
    // The count before the increment is the number this row must have. The three Camera rows meet
    // 0, 1 and 2 in turn; a gap, a repeated number or two swapped rows would break the match. The
    // increment happens once per row, so this line must not be repeated or skipped.
    EXPECT_EQ(row.number, valuesPerGroup[row.group]++);
  }
  // A group gets an entry only when one of its rows is seen, so equal counts mean that each
  // declared group has at least one event in the table.
  EXPECT_EQ(valuesPerGroup.size(), static_cast<std::size_t>(kEventGroupCount));
}

// Builds the expected map from the table and the actual one from EventInterfaces, then compares
// them whole. Interfaces are checked separately by name, because one without methods leaves no
// trace in the map.
TEST(EventCatalogueTest, BindingIsTheCataloguesOneToOneMap) {
  std::map<std::string, std::string> expected;                      // "Group.Value" -> "Interface.Method"
  // No row can mention this interface, so it is put in by hand; the rest are collected from the
  // rows below.
  std::set<std::string> expectedInterfaces = {"IEventGeneration"};  // the one without methods
  for (const CatalogueRow& row : kCatalogue) {
    if (row.boundMethod == "none") continue;
    expected[row.value.FullName()] = row.boundMethod;
    // Keeps the text before the dot, so "IEventInput.Left" gives "IEventInput". Three rows name
    // that interface, and the set keeps it once.
    expectedInterfaces.insert(std::string(row.boundMethod.substr(0, row.boundMethod.find('.'))));
  }

  std::map<std::string, std::string> bound;
  // A multiset keeps repeated names, so an interface listed twice in the game code makes the final
  // comparison fail. A plain set would hide the repeat.
  std::multiset<std::string> interfaces;
  for (const EventInterface& eventInterface : EventInterfaces()) {
    interfaces.insert(std::string(eventInterface.name));
    for (const EventBinding& binding : eventInterface.methods) {
      const std::string method = std::string(eventInterface.name) + "." + std::string(binding.method);
      // emplace does not overwrite an existing key. When an event is bound a second time, the
      // iterator points at the first binding and the flag is false, so the message can name both
      // methods.
      const auto [where, added] = bound.emplace(binding.attribute.eventType.FullName(), method);
      EXPECT_TRUE(added) << where->first << " is bound to " << where->second << " and " << method;
    }
  }
  // Comparing whole maps catches a missing binding, an extra one and a wrong method alike. The
  // order in which the interfaces are listed plays no part, since the map sorts by key.
  EXPECT_EQ(bound, expected);
  // The expected names are copied into a multiset in which each occurs once, so the two sides have
  // the same type and the comparison also checks for repeats.
  EXPECT_EQ(interfaces, std::multiset<std::string>(expectedInterfaces.begin(), expectedInterfaces.end()));
}

// Picks two pairs that are easy to confuse. Game.Play and Level.ShowLevelPreview are both number 4
// in their groups, while Level and Camera both have an event called ShowLevelPreview. Equality has
// to take the group into account to keep each pair apart.
TEST(EventCatalogueTest, ValuesOfDifferentGroupsNeverMatch) {
  const EventValue play = EventType::Game::Play;
  const EventValue levelPreview = EventType::Level::ShowLevelPreview;
  const EventValue cameraPreview = EventType::Camera::ShowLevelPreview;
  // Makes sure the pair really shares a number. If one of them were renumbered, the next check
  // would pass without testing anything.
  EXPECT_EQ(play.Value(), levelPreview.Value());
  EXPECT_NE(play, levelPreview);
  EXPECT_NE(levelPreview, cameraPreview);

  // Values that compare equal would collapse into one entry and leave the set smaller than the
  // table. This covers all pairs at once and also uses the hash; two different values with the
  // same hash do no harm, since equality decides.
  std::unordered_set<EventValue> all;
  for (const CatalogueRow& row : kCatalogue) all.insert(row.value);
  EXPECT_EQ(all.size(), std::size(kCatalogue));
}

TEST(EventCatalogueTest, ParseRejectsWhatIsNotAFullName) {
  // Each text breaks one part of the "Group.Value" form: nothing at all, no dot, an empty value,
  // an empty group, wrong letter case on either side, an event that belongs to another group, a
  // third part, a space in place of the dot, and an unknown group. Parse answers with an empty
  // optional in each case and does not fall back to a near match.
  for (std::string_view text : {"", "Game", "Game.", ".Play", "Game.play", "game.Play", "Level.Play", "Game.Play.x",
                                "Game Play", "Nothing.Play"}) {
    // The quotes make the empty text visible in a failure message.
    EXPECT_EQ(EventValue::Parse(text), std::nullopt) << '"' << text << '"';
  }
}

// An EventValue can be made from any number, so a number taken from elsewhere has to be checked
// with IsDefined before it is relied on.
TEST(EventCatalogueTest, NumbersOutsideAGroupAreUndefinedAndNameless) {
  // Destroy has the single event 0, which makes 1 the first number past its end. The other value
  // tests the lower side with -1, so both bounds are covered.
  const EventValue tooHigh(EventGroup::Destroy, 1);
  const EventValue negative(EventGroup::Game, -1);
  EXPECT_FALSE(tooHigh.IsDefined());
  EXPECT_FALSE(negative.IsDefined());
  // An undefined value still answers Name, with an empty text, so the call needs no check
  // beforehand.
  EXPECT_EQ(tooHigh.Name(), "");
  // UpgradeAD is number 17, the last of its group, which shows that the upper bound still admits
  // the last event.
  EXPECT_TRUE(EventValue(EventType::Analytics::UpgradeAD).IsDefined());
}

}  // namespace

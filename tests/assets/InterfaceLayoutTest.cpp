/*
 * Plays the main interface from title to menu, level, loss, win and restart, and checks the
 * screens, texts, balance and emitted events on the way. The fixture builds the whole canvas with
 * a scripted advertisement provider and starts past the tutorial. Tests drive it by emitting game
 * events or clicking buttons, let frames pass for delays and animations, and read the result
 * through InterfaceState by name. Advertisements are not played: a test takes the outcome out of
 * the AD.Watch request and emits it itself, or lets the failure come back. What is loaded has to
 * be set before a level ends, because the end screen chooses its buttons from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "assets/InterfaceLayout.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "level/LevelManager.h"
#include "core/messages/AD_Message.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/OfflineIncome_Message.h"
#include "core/messages/ShowHideADBlockScreen_Message.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/ProgressionFixture.h"
#include "services/ADManager.h"
#include "services/AdvertisingProvider.h"
#include "services/AudioManager.h"
#include "ui/ButtonValue.h"
#include "ui/InterfaceState.h"
#include "ui/MainMenuView.h"
#include "ui/OfflineIncomeView.h"
#include "ui/UserInterfaceManager.h"

namespace {

// An SDK whose advertisements are loaded as the test says, and that never gets one on screen:
// the advertising manager then reports the failure event at its next frame.
class ScriptedAdProvider : public AdvertisingProvider {
 public:
  void SetLogLevel(LogLevel) override {}
  void SetTesting(bool) override {}
  void Initialize(std::string_view, Kinds, bool) override {}
  void SetListener(AdvertisingListener*) override {}
  // The kinds are bit flags, so one bit in common is enough when several kinds are asked for at
  // once.
  bool IsLoaded(Kinds kinds) const override { return (kinds & loaded) != 0; }
  bool Show(Kinds) override { return false; }
  void Hide(Kinds) override {}

  // Public so that a test can change it in the middle of a run, through the pointer that the
  // fixture keeps.
  Kinds loaded = kNone;
};

constexpr float kFrame = 1.0f / 30;

}  // namespace

// The whole main canvas from the scene layout over the shipped configuration, past the
// tutorial, with an advertising manager whose loaded kinds the test picks.
class InterfaceTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // Stages count from 0, so a stage equal to their number lies just past the last one and means
    // the tutorial is done. Tests that need the tutorial set it back to 0.
    player().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    auto provider = std::make_unique<ScriptedAdProvider>();
    // Taken before the move, which leaves the unique_ptr empty. The manager owns the provider from
    // then on, and this pointer just borrows it.
    ads = provider.get();
    Create<ADManager>().SetProvider(std::move(provider));
    ui = &AddInterface(scene);
    scene.Step(0);
    emitted.clear();
  }

  void TearDown() override {
    // The interface was added last and goes first, while the base fixture it was built on still
    // stands.
    scene.Destroy(&ui->gameObject());
    ProgressionTest::TearDown();
  }

  // Runs whole frames until the time is reached, so a wait may last up to a frame longer than
  // asked but not noticeably shorter.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  bool Shown(const std::string& screen) const {
    // Read afresh on each call, so the answer is the state at that moment. An unknown name fails
    // the test; without that check the default false would let a misspelt screen pass as hidden.
    const nlohmann::json screens = InterfaceState::Screens(*ui);
    EXPECT_TRUE(screens.contains(screen)) << screen;
    return screens.value(screen, false);
  }

  std::string TextOf(const std::string& name) const {
    // Guards the name in the same way as Shown, since a missing text would otherwise look like an
    // empty one.
    const nlohmann::json texts = InterfaceState::Texts(*ui);
    EXPECT_TRUE(texts.contains(name)) << name;
    return texts.value(name, std::string());
  }

  float Dimmer() const { return ui->Global.BackgroundImage->color.a; }
  int State() const { return ui->Global.EndLevelAnimator->GetInteger(UserInterfaceManager::kState); }
  // Compares the full event name, unlike Names, which takes a prefix.
  int Count(std::string_view event) const {
    int count = 0;
    for (const auto& e : emitted) count += e.event == event ? 1 : 0;
    return count;
  }

  // Emits the end of loading directly instead of waiting for the title animation to reach it.
  void ToMainMenu() {
    GEMP::Emit(EventType::Game::Load);
    GEMP::Emit(EventType::Game::LoadingFinish);
  }

  void Play() {
    ToMainMenu();
    ui->Global.MainMenuView->StartGameButton->Click();
  }

  // Crystals picked up during a level. They reach the balance with the win and not before, which
  // is why the win test can read its starting balance after this call.
  static void Collect(int crystals) { ResourceManager::AddResourceByType(ResourceType::MONEY, crystals, true); }

  // The end of the win show: the win clip, the location bar's fill, the buttons.
  void WinAndFinish() {
    GEMP::Emit(EventType::Game::PlayerWin);
    // The extra tenth of a second keeps frame rounding from stopping just before the end screen.
    Frames(UserInterfaceManager::kEndOfLevelDelay + 0.1f);
    // Longer than the show needs, so the checks afterwards see its final state and not a step of
    // it.
    Frames(20);
  }

  ScriptedAdProvider* ads = nullptr;
  UserInterfaceManager* ui = nullptr;
};

TEST_F(InterfaceTest, StartsOnTheTitleWithTheVersionAndTheRewardRatio) {
  EXPECT_TRUE(Shown("TitleParentObject"));
  // Listed by name so that a screen left switched on in the layout is reported on its own.
  for (const char* hidden : {"MainMenu", "InGameParentObject", "SettingsParentObject", "WinParent", "LoseParent",
                             "ADBlocker", "OfflineIncomePopup", "LocationMenuObject", "CustomizeMenu",
                             "NewAchievementParent", "TutorialParentObject"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  // These texts belong to screens that are hidden at this point, and they still have to be found
  // by name.
  for (const char* text : {"LocationName", "NewAchievementNameText", "TutorialName", "CustomizeName"}) {
    EXPECT_TRUE(InterfaceState::Texts(*ui).contains(text)) << text;
  }
  EXPECT_EQ(TextOf("Version"), std::string("ver. ") + DICEHOP_VERSION);
  EXPECT_EQ(ui->Win.WinGetADReward->_value->text, "Get x3");
}

TEST_F(InterfaceTest, ScreenFlowFromLoadThroughLoseContinueWinAndRestart) {
  GEMP::Emit(EventType::Game::Load);
  EXPECT_EQ(Count("AD.HideBanner"), 1);
  EXPECT_TRUE(Shown("TitleParentObject"));
  EXPECT_TRUE(Shown("GameInfo"));
  EXPECT_FLOAT_EQ(Dimmer(), 0);

  GEMP::Emit(EventType::Game::LoadingFinish);
  EXPECT_FALSE(Shown("TitleParentObject"));
  EXPECT_FALSE(Shown("GameInfo"));
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_FLOAT_EQ(Dimmer(), 0.3f);
  EXPECT_EQ(Count("AD.ShowBanner"), 1);

  ui->Global.MainMenuView->StartGameButton->Click();
  EXPECT_TRUE(Shown("InGameParentObject"));
  EXPECT_FALSE(Shown("MainMenu"));
  EXPECT_FLOAT_EQ(Dimmer(), 0);
  EXPECT_EQ(Names("Analytics.LevelStart").size(), 1u);
  ASSERT_FALSE(Names("InputManager.InputBlock").empty());
  // Looks at the very last event of the start, so letting input through has to be the final step,
  // after the screens have changed.
  EXPECT_FALSE(emitted.back().payload.As<bool>());

  ads->loaded = AdvertisingProvider::kInterstitial;  // the continue offer needs one
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(0.5f);
  EXPECT_FALSE(Shown("LoseParent"));  // the die sinks first
  // Adds up to 1.1 seconds since the loss, past the delay; the check before it, at half a second,
  // shows that the screen does not come early.
  Frames(0.6f);
  EXPECT_TRUE(Shown("LoseParent"));
  EXPECT_FALSE(Shown("InGameParentObject"));
  EXPECT_FLOAT_EQ(Dimmer(), 0.5f);
  EXPECT_EQ(State(), UserInterfaceManager::kStateLose);

  emitted.clear();
  ui->Lose.ContinueButton->Click();
  ASSERT_GE(emitted.size(), 3u);
  EXPECT_EQ(emitted[0].event, "Audio.PlayClick");
  EXPECT_EQ(emitted[1].event, "Analytics.LevelFailContinue");
  EXPECT_EQ(emitted[2].event, "AD.Watch");
  // Copied out of the log, because emitting the outcome adds new entries to that log while the
  // message is still in use.
  GEMPMessage outcome = Only<AD_Message>("AD.Watch").GEMPMess;
  EXPECT_EQ(Only<AD_Message>("AD.Watch").ADType, ADType::Rewarded);
  // Without a failure event, a video that does not play leaves the player on the lose screen.
  EXPECT_FALSE(outcome._eventFail.has_value());
  // Stands in for the advertising manager after a video watched to its end.
  outcome.EmitCompleteEvent();
  EXPECT_FALSE(Shown("LoseParent"));
  EXPECT_TRUE(Shown("InGameParentObject"));
  EXPECT_EQ(State(), UserInterfaceManager::kStateNone);
  EXPECT_EQ(TextOf("CurrentScoreText"), "0");

  // Set before the win, so that the win screen settles on the group without an advertisement.
  ads->loaded = AdvertisingProvider::kNone;
  WinAndFinish();
  EXPECT_TRUE(Shown("WinParent"));
  EXPECT_FALSE(Shown("InGameParentObject"));
  EXPECT_EQ(State(), UserInterfaceManager::kStateWinFinished);
  EXPECT_EQ(Count("Animation.Win"), 1);
  EXPECT_EQ(Count("Achievement.JumpScoreCalculated"), 1);
  EXPECT_FALSE(Shown("WithADState"));
  EXPECT_TRUE(Shown("WithoutADState"));

  emitted.clear();
  ui->Win.TapToPlayButton->Click();
  const AD_Message& restart = Only<AD_Message>("AD.Watch");
  EXPECT_EQ(restart.ADType, ADType::Interstitial);
  // Both outcomes lead to the same event, so the level restarts whether or not the advertisement
  // could be shown.
  EXPECT_EQ(restart.GEMPMess._eventComplete, EventValue(EventType::Game::TryAgain));
  EXPECT_EQ(restart.GEMPMess._eventFail, EventValue(EventType::Game::TryAgain));
  Frames(2 * kFrame);  // no interstitial loaded: the failure event restarts the level
  EXPECT_EQ(Count("Game.TryAgain"), 1);
  EXPECT_TRUE(Shown("TitleParentObject"));
  EXPECT_FALSE(Shown("WinParent"));
  EXPECT_EQ(State(), UserInterfaceManager::kStateNone);
  EXPECT_LT(ui->Title.LoadingBar->value(), 100);  // the title fills it again from the start
}

TEST_F(InterfaceTest, TheTitleAnimationsEndFinishesLoading) {
  GEMP::Emit(EventType::Game::Load);
  // Two seconds are too short and three are enough, which brackets the length of the title
  // animation.
  Frames(2);
  EXPECT_EQ(Count("Game.LoadingFinish"), 0);
  Frames(1);
  EXPECT_EQ(Count("Game.LoadingFinish"), 1);
  EXPECT_TRUE(Shown("MainMenu"));
  // Three more seconds show that the end is reported once and not again in later frames.
  Frames(3);
  EXPECT_EQ(Count("Game.LoadingFinish"), 1);
}

TEST_F(InterfaceTest, OnlyAFullLoadingProgressFinishesLoadingWhenTheBarIsFilled) {
  GEMP::Emit(EventType::Game::Load);
  // Stopped because the title animation fills the same bar and would finish loading by itself.
  ui->Title.TitleAnimation->Stop();
  ui->Title.LoadingBar->SetValue(0);
  // Half of the full 1000: the bar gets there, but a filled step that is not the last must not end
  // loading.
  GEMP::Emit(EventType::Game::LoadingProgress, 500.0f);
  Frames(30 * kFrame);
  EXPECT_NEAR(ui->Title.LoadingBar->value(), 500, 0.01);
  EXPECT_EQ(Count("Game.LoadingFinish"), 0);

  GEMP::Emit(EventType::Game::LoadingProgress, UserInterfaceManager::kLoadingComplete);
  // Stops one frame short, so the two checks pin the end of loading to the exact frame in which
  // the bar is full.
  for (int frame = 0; frame < UserInterfaceManager::kLoadingBarFrames - 1; ++frame) scene.Step(kFrame);
  EXPECT_EQ(Count("Game.LoadingFinish"), 0);
  scene.Step(kFrame);
  EXPECT_EQ(Count("Game.LoadingFinish"), 1);
  EXPECT_NEAR(ui->Title.LoadingBar->value(), 1000, 0.01);
}

TEST_F(InterfaceTest, ALevelLeftWithoutCrystalsPaysOneAndTheLoseTextTruncatesTheProgress) {
  Play();
  // The value tells cutting from rounding: 0.879 has to read 87%, where rounding would give 88%.
  ui->Hud.LevelProgress->SetValue(0.879f);
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(1.1f);
  EXPECT_EQ(TextOf("LoseCurrentScore"), "1");
  EXPECT_EQ(TextOf("LoseDescription"), "87% done!");
  EXPECT_FALSE(TextOf("LoseTitle").empty());
  EXPECT_TRUE(Shown("WithoutAD"));
  EXPECT_FALSE(Shown("WithAD"));

  // Read after the loss, so the one crystal has to be paid by the win that follows and not by the
  // lose screen.
  const int before = Balance();
  GEMP::Emit(EventType::Game::Continue);
  WinAndFinish();
  EXPECT_EQ(TextOf("WinCrystallsCollected"), "1");
  EXPECT_EQ(Balance(), before + 1);
}

TEST_F(InterfaceTest, WinCommitsTheCrystalsAndTheBonusMultipliesThem) {
  ads->loaded = AdvertisingProvider::kInterstitial;
  Play();
  Collect(10);
  // Taken after collecting, which shows that the ten crystals are still outside the balance.
  const int before = Balance();
  GEMP::Emit(EventType::Game::PlayerWin);
  Frames(1.1f);
  EXPECT_EQ(TextOf("WinCrystallsCollected"), "10");
  EXPECT_EQ(TextOf("WinCrystallsCount"), std::to_string(before + 10));
  EXPECT_EQ(Only<AnalyticsResource_Message>("Analytics.Resource").Amount, 10);
  EXPECT_EQ(State(), UserInterfaceManager::kStateWin);
  Frames(20);
  ASSERT_TRUE(Shown("WithADState"));

  emitted.clear();
  ui->Win.WinGetADReward->button()->Click();
  GEMPMessage bonus = Only<AD_Message>("AD.Watch").GEMPMess;
  EXPECT_EQ(bonus._eventComplete, EventValue(EventType::AD::WinReward));
  EXPECT_FALSE(bonus._eventFail.has_value());
  bonus.EmitCompleteEvent();
  // The offer goes away at once, so the same win cannot be multiplied a second time.
  EXPECT_FALSE(Shown("WithADState"));
  Frames(1.2f);
  // The ratio of 3 turns 10 into 30. Ten were paid with the win, so the bonus adds the other 20.
  EXPECT_EQ(Balance(), before + 30);
  EXPECT_EQ(TextOf("WinCrystallsCollected"), "30");
  EXPECT_TRUE(Shown("WithoutADState"));
}

TEST_F(InterfaceTest, AReadyInterstitialOffersTheAdvertisementGroups) {
  ads->loaded = AdvertisingProvider::kInterstitial;
  Play();
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(1.1f);
  EXPECT_TRUE(Shown("WithAD"));
  EXPECT_FALSE(Shown("WithoutAD"));
  // Emitted directly, which resumes the level without going through the video.
  GEMP::Emit(EventType::Game::Continue);
  WinAndFinish();
  EXPECT_TRUE(Shown("WithADState"));
  EXPECT_FALSE(Shown("WithoutADState"));
}

TEST_F(InterfaceTest, DuringTheTutorialRestartsOnlyCompleteTheStage) {
  // Loaded on purpose: the tutorial has to hide the offer even when an advertisement is ready.
  ads->loaded = AdvertisingProvider::kInterstitial;
  player().TutorialStage = 0;
  GEMP::Emit(EventType::Game::LoadingFinish);
  EXPECT_TRUE(Shown("InGameParentObject"));  // straight into play
  EXPECT_FALSE(Shown("MainMenu"));
  // A tutorial stage ends with its own event instead of PlayerWin, but waits out the same delay
  // and show.
  GEMP::Emit(EventType::Tutorial::TutorialWinView);
  Frames(UserInterfaceManager::kEndOfLevelDelay + 0.1f);
  Frames(20);
  EXPECT_TRUE(Shown("WithoutADState"));
  EXPECT_FALSE(Shown("WithADState"));
  emitted.clear();
  ui->Win.TapToPlayButton->Click();
  EXPECT_EQ(Count("Tutorial.TutorialComplete"), 1);
  EXPECT_EQ(Count("AD.Watch"), 0);
  // No resource event either, so a tutorial win is not reported as income.
  EXPECT_EQ(Count("Analytics.Resource"), 0);
  EXPECT_TRUE(Shown("TitleParentObject"));
}

TEST_F(InterfaceTest, ARestartAfterPickingALocationSelectsItOnce) {
  Play();
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(1.1f);
  // The choice is kept until the next restart and then replaces the plain TryAgain event in the
  // request.
  ui->SetRestartLocation(2);
  emitted.clear();
  ui->Lose.TryAgainButtonWithoutADs->Click();
  EXPECT_EQ(Count("Analytics.LevelFailTryAgain"), 1);
  const AD_Message& request = Only<AD_Message>("AD.Watch");
  EXPECT_EQ(request.ADType, ADType::Interstitial);
  EXPECT_EQ(request.GEMPMess._eventComplete, EventValue(EventType::Achievement::SelectNewLocation));
  EXPECT_EQ(request.GEMPMess._eventFail, EventValue(EventType::Achievement::SelectNewLocation));
  // The location travels with both outcomes, so it is selected even when the advertisement fails.
  EXPECT_EQ(request.GEMPMess._messageFail.Record<IEventSelectNewLocation_Message>()->LocationId, 2);
  EXPECT_TRUE(request.GEMPMess._messageComplete.Record<IEventSelectNewLocation_Message>()->UpdateNow);
  // Cleared as soon as the request is made; otherwise the second restart below would select the
  // location again.
  EXPECT_FALSE(ui->restartLocation().has_value());

  GEMP::Emit(EventType::Game::Load);
  GEMP::Emit(EventType::Game::LoadingFinish);
  ui->Global.MainMenuView->StartGameButton->Click();
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(1.1f);
  emitted.clear();
  ui->Lose.TryAgainButtonWithoutADs->Click();
  EXPECT_EQ(Only<AD_Message>("AD.Watch").GEMPMess._eventComplete, EventValue(EventType::Game::TryAgain));
}

TEST_F(InterfaceTest, EveryJumpCountsTheScoreAndTheDistanceToTheFinish) {
  engine::GameObject& holder = scene.CreateObject("Asleep");
  holder.SetActive(false);  // a bare die, without the character's own start-up
  auto& die = scene.CreateObject("Player", &holder).AddComponent<Character>();
  // Puts the bare die in the player's place, since the progress is measured from that character's
  // cell.
  CharacterManager::_characters()[CharacterManager::_defaultPlayerId()] = &die;
  const int start = DataManager::BaseData().PlayerStartPosition;
  LevelManager::FinishLine() = start + 20;
  // Halfway along the 20 lines between start and finish, so the bar has to read 10 / 20 = 0.5.
  die.CurrentCellId = {start + 10, 0};
  Play();
  GEMP::Emit(EventType::Achievement::AddJumpScore);
  EXPECT_EQ(TextOf("CurrentScoreText"), "1");
  EXPECT_FLOAT_EQ(ui->Hud.LevelProgress->value(), 0.5f);

  player().TutorialStage = 0;  // a tutorial stage measures from its first line to its last
  // Converted to float so that 4 / lines is not an integer division, which would give 0 for a
  // longer stage.
  const auto lines = static_cast<float>(DataManager::BaseData().TutorialStageData[0].Level.size());
  die.CurrentCellId = {4, 0};
  GEMP::Emit(EventType::Achievement::AddJumpScore);
  // The bar stops at 1, which covers a stage of fewer than four lines.
  EXPECT_FLOAT_EQ(ui->Hud.LevelProgress->value(), std::min(1.0f, 4 / lines));
}

TEST_F(InterfaceTest, StartIsIgnoredWhileAnAdvertisementBlocksTheScreen) {
  ToMainMenu();
  // The flag is set directly, without showing an advertisement, since the button's handler is what
  // is under test.
  ADManager::ScreenBlocked() = true;
  ui->Global.MainMenuView->StartGameButton->Click();
  EXPECT_FALSE(Shown("InGameParentObject"));
  // The refused click must not count as a level start in the analytics either.
  EXPECT_EQ(Count("Analytics.LevelStart"), 0);
}

TEST_F(InterfaceTest, TheBlockerFollowsTheAdvertisingManagerAndIgnoresOtherPayloads) {
  GEMP::Emit(EventType::AD::ShowBlockScreen, ShowHideADBlockScreen_Message(true));
  EXPECT_TRUE(Shown("ADBlocker"));
  // A bare false is not the expected message type, so the blocker has to stay up rather than take
  // it as a request to hide.
  GEMP::Emit(EventType::AD::ShowBlockScreen, false);
  EXPECT_TRUE(Shown("ADBlocker"));
  GEMP::Emit(EventType::AD::ShowBlockScreen, ShowHideADBlockScreen_Message(false));
  EXPECT_FALSE(Shown("ADBlocker"));
}

TEST_F(InterfaceTest, SettingsDimTheMenuAndStrikeThroughWhatTheTogglesTurnOff) {
  ToMainMenu();
  // Music starts on and sound off, so one click on each shows both directions: the line appears
  // for what is off and goes for what is on.
  AudioManager::SetMusicEnabled(true);
  AudioManager::SetSoundsEnabled(false);
  emitted.clear();
  ui->Global.MainMenuView->SettingsButton->Click();
  EXPECT_EQ(Count("Analytics.SettingsClick"), 1);
  EXPECT_TRUE(Shown("SettingsParentObject"));
  EXPECT_FALSE(Shown("MainMenu"));
  EXPECT_FLOAT_EQ(Dimmer(), 0.7f);

  ui->Settings.EnableMusicButton->Click();
  EXPECT_TRUE(ui->Settings.MusicButtonDisableLine->activeSelf());
  EXPECT_EQ(Count("Audio.ChangeMusicSettings"), 1);
  ui->Settings.EnableSoundButton->Click();
  EXPECT_FALSE(ui->Settings.SoundeButtonDisableLine->activeSelf());
  EXPECT_EQ(Count("Audio.ChangeSoundSettings"), 1);
  // The steps below assume that vibration starts switched on, so a different start ends the test
  // here.
  ASSERT_TRUE(DataManager::GameSettings().EnableVibration);
  EXPECT_FALSE(ui->Settings.VibrationButtonDisableLine->activeSelf());
  ui->Settings.EnableVibrationButton->Click();
  EXPECT_TRUE(ui->Settings.VibrationButtonDisableLine->activeSelf());
  EXPECT_FALSE(DataManager::GameSettings().EnableVibration);
  // The second click goes back to the starting value, which also leaves the setting as the test
  // found it.
  ui->Settings.EnableVibrationButton->Click();
  EXPECT_FALSE(ui->Settings.VibrationButtonDisableLine->activeSelf());
  EXPECT_TRUE(DataManager::GameSettings().EnableVibration);

  ui->Settings.SettingsCloseButton->Click();
  EXPECT_FALSE(Shown("SettingsParentObject"));
  EXPECT_TRUE(Shown("MainMenu"));
  // From 0.7 the dimmer returns to the 0.3 of the main menu, not to 0 as in play.
  EXPECT_FLOAT_EQ(Dimmer(), 0.3f);
}

TEST_F(InterfaceTest, FreeCrystalsArePaidOnTheAdvertisementsCompletion) {
  const int before = Balance();
  ui->WatchAD();
  GEMPMessage reward = Only<AD_Message>("AD.Watch").GEMPMess;
  EXPECT_EQ(reward._eventComplete, EventValue(EventType::AD::EventFreeResourceAD));
  // With no failure event in the request, a video that fails pays nothing.
  EXPECT_FALSE(reward._eventFail.has_value());
  reward.EmitCompleteEvent();
  EXPECT_EQ(Balance(), before + 50);
  EXPECT_EQ(TextOf("CurrentCrystallText"), std::to_string(before + 50));
}

TEST_F(InterfaceTest, OfflineIncomeWaitsForTheEndOfLoadingAndClosesAFrameAfterCollecting) {
  // Arrives before loading starts and has to be held back until the title is gone.
  GEMP::Emit(EventType::Upgrade::OfflineIncome, OfflineIncome_Message(2, 40));
  GEMP::Emit(EventType::Game::Load);
  EXPECT_FALSE(Shown("OfflineIncomePopup"));
  GEMP::Emit(EventType::Game::LoadingFinish);
  EXPECT_TRUE(Shown("OfflineIncomePopup"));
  EXPECT_EQ(TextOf("CoinsCountText"), "+40");
  EXPECT_EQ(TextOf("AwayText"), "You were away for 10m");
  // Showing the popup uses up the stored income, so a later load would not bring the same one
  // again.
  EXPECT_FALSE(ui->offlineIncomeData().has_value());

  emitted.clear();
  ui->CollectOfflineIncome();
  EXPECT_EQ(Only<CollectOfflineIncome_Message>("Upgrade.CollectOfflineIncome").Ratio, 1);
  // The popup is still there right after collecting and closes in the next frame.
  EXPECT_TRUE(Shown("OfflineIncomePopup"));
  scene.Step(kFrame);
  EXPECT_FALSE(Shown("OfflineIncomePopup"));
}

TEST_F(InterfaceTest, OfflineIncomeIsNotKeptDuringTheTutorial) {
  // Checked right after the event: in the tutorial the income is dropped on arrival and not saved
  // for later.
  player().TutorialStage = 0;
  GEMP::Emit(EventType::Upgrade::OfflineIncome, OfflineIncome_Message(2, 40));
  EXPECT_FALSE(ui->offlineIncomeData().has_value());
}


// A restart that comes while a win or loss still waits out its second starts the new level
// clean: no end-of-level screen comes up over it afterwards.
TEST_F(InterfaceTest, ARestartDuringTheEndOfLevelDelayLeavesNoScreenOverTheNewLevel) {
  // Both endings run in the same scene, so the second one also shows that a new level can be
  // started after such a restart.
  for (EventValue end : {EventValue(EventType::Game::PlayerLose), EventValue(EventType::Game::PlayerWin)}) {
    SCOPED_TRACE(end.Name());
    Play();
    GEMP::Emit(end);
    // Well inside the delay, so the end screen is still pending when the restart arrives.
    Frames(0.3f);
    GEMP::Emit(EventType::Game::TryAgain);
    // Longer than the whole delay, so a pending screen that had not been called off would have
    // come up by now.
    Frames(UserInterfaceManager::kEndOfLevelDelay + 0.5f);
    EXPECT_FALSE(Shown("LoseParent"));
    EXPECT_FALSE(Shown("WinParent"));
    EXPECT_TRUE(Shown("TitleParentObject"));
  }
}

// The pause panel only stands over a running level, and the level's end takes it and its
// button away; in the tutorial it offers no restart, which would end the tutorial.
TEST_F(InterfaceTest, ThePausePanelStandsOnlyOverARunningLevel) {
  ToMainMenu();
  // Called directly, so the refusal has to come from the method and not from a hidden button.
  ui->OpenPausePanel();
  EXPECT_FALSE(Shown("PauseParentObject")) << "the main menu has nothing to pause";
  Play();
  emitted.clear();
  ui->Pause.PauseButton->Click();
  EXPECT_TRUE(Shown("PauseParentObject"));
  EXPECT_EQ(Count("Game.Pause"), 1);
  EXPECT_TRUE(ui->Pause.RestartLevelButton->gameObject().activeSelf());
  // The panel is already open; a second pause event would not be matched by the single resume that
  // follows.
  ui->OpenPausePanel();
  EXPECT_EQ(Count("Game.Pause"), 1) << "opened once";
  ui->Pause.ResumeButton->Click();
  EXPECT_FALSE(Shown("PauseParentObject"));
  EXPECT_EQ(Count("Game.Play"), 1);
  EXPECT_FLOAT_EQ(Dimmer(), 0);

  ui->Pause.PauseButton->Click();
  // The loss comes while the panel is open, so panel and button both have to go without a click on
  // resume.
  GEMP::Emit(EventType::Game::PlayerLose);
  EXPECT_FALSE(Shown("PauseParentObject"));
  EXPECT_FALSE(ui->Pause.PauseButton->gameObject().activeSelf());
  ui->OpenPausePanel();
  EXPECT_FALSE(Shown("PauseParentObject")) << "a lost level cannot be paused";
  // Continuing makes the level run again, and with it the pause button comes back.
  GEMP::Emit(EventType::Game::Continue);
  EXPECT_TRUE(ui->Pause.PauseButton->gameObject().activeSelf());

  // Back in the tutorial, pausing still works; what goes is the restart button inside the panel.
  player().TutorialStage = 0;
  Play();
  ui->Pause.PauseButton->Click();
  EXPECT_TRUE(Shown("PauseParentObject"));
  EXPECT_FALSE(ui->Pause.RestartLevelButton->gameObject().activeSelf());
}

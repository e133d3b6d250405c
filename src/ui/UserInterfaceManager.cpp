/*
 * Drives the game's screens from two sides: bus events call the public handlers, and widget
 * presses call handlers wired once in Start. Both show, hide and fill widgets, pass requests on as
 * new events, and in places settle crystals and save player data. A level runs from LoadGame
 * through LoadingFinish and StartGame to a win or loss, whose delayed routine shows the result
 * screen; TryAgain then leads back to LoadGame through the bus. Crystals collected in a level are
 * counted apart from the balance until CompleteTransaction, so the order of reading, settling and
 * saving matters. The bar fill and the end-of-level sequences are routines that StopAllRoutines
 * drops together.
 */
#include "ui/UserInterfaceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "core/GEMPMessage.h"
#include "core/LogSystem.h"
#include "core/SaturatingAdd.h"
#include "core/UIExtensions.h"
#include "core/messages/AD_Message.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/EventFreeResourceAD_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/NewAchievementMessage.h"
#include "core/messages/ShowHideADBlockScreen_Message.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "progression/AchievementManager.h"
#include "services/ADManager.h"
#include "services/AudioManager.h"
#include "ui/AnimationEventHandler.h"
#include "ui/ButtonValue.h"
#include "ui/CustomizeMenu.h"
#include "ui/CustomizeMenuFullScreenView.h"
#include "ui/MainMenuView.h"
#include "ui/NewAchivementParticleSelector.h"
#include "ui/NextLocationSlider.h"
#include "ui/OfflineIncomeView.h"
#include "ui/SwipeElement.h"
#include "ui/WinScreenNextLocation.h"
#include "ui/WidgetStandIns.h"
#include "ui/WinViewAnimationFinisher.h"

namespace {

using Analytics = AnalyticsResource_Message;

// The local advertisement's own close button, on its overlay.
constexpr const char* kAdvertisementCloseButton = "ADCloseButton";

// The flag picks the count: false reads the settled balance, true reads what the current level has
// collected and CompleteTransaction has yet to settle.
int Balance() { return ResourceManager::HasResourceByType(ResourceType::MONEY, false); }
int Collected() { return ResourceManager::HasResourceByType(ResourceType::MONEY, true); }

// The same test as the tutorial manager's: saved stages remain to be played.
bool IsTutorialNow() {
  // With three stages configured, saved stages 0 to 2 count as tutorial and 3 does not. The cast
  // keeps the comparison signed, so a negative stage is not turned into a huge unsigned number.
  return DataManager::PlayerData().TutorialStage < static_cast<int>(DataManager::BaseData().TutorialStageData.size());
}

// A won or lost level always pays at least one crystal.
void EnsureOneCrystal() {
  // Zero becomes 1 and 7 stays 7. The crystal is added to the collected side, so the next
  // CompleteTransaction carries it over with the rest; this has to run before that call.
  if (Collected() == 0) ResourceManager::AddResourceByType(ResourceType::MONEY, 1, true);
}

// Gives 0 when the saved index lies outside the list: with four locations only 0 to 3 are looked
// up.
int CurrentLocationProgress() {
  const auto& player = DataManager::PlayerData();
  const int index = player.CurrentLocationIndex;
  if (index < 0 || index >= static_cast<int>(player.LocationProgress.size())) return 0;
  return player.LocationProgress[static_cast<std::size_t>(index)].Progress;
}

// Callers pass Collected(), and they read it before CompleteTransaction, while the level's
// crystals are still counted apart.
void EmitWalkthroughReward(int amount) {
  GEMP::Emit(EventType::Analytics::Resource,
             Analytics(Analytics::FlowType::Source, Analytics::ItemType::Reward, Analytics::ItemId::Walkthrough, amount));
}

// The flow goes on through the events named in the outcome. Callers here put the same event in
// both slots, so the restart follows whichever of the two is used.
void RequestInterstitial(GEMPMessage outcome) {
  GEMP::Emit(EventType::AD::Watch, AD_Message(std::move(outcome), ADType::Interstitial));
}

// Callers here leave the second slot empty: the continue, bonus or free resource has just one
// event that leads to it.
void RequestRewarded(GEMPMessage outcome) {
  GEMP::Emit(EventType::AD::Watch, AD_Message(std::move(outcome), ADType::Rewarded));
}

}  // namespace

float UserInterfaceManager::BackgroundAlpha(BackgroundPower power) {
  switch (power) {
    case BackgroundPower::Low:
      return 0.3f;
    case BackgroundPower::Medium:
      return 0.5f;
    case BackgroundPower::High:
      return 0.7f;
    case BackgroundPower::Disabled:
      // Leaves the switch for the final return, which also serves any value cast from outside the
      // enum, so an unknown power gives no dimming.
      break;
  }
  return 0;
}

// Changes the alpha alone and keeps the colour the layout chose. The image is used without a null
// test, so this relies on the widget being set.
void UserInterfaceManager::SetBackgroundPower(BackgroundPower power) {
  Global.BackgroundImage->color.a = BackgroundAlpha(power);
}

// Registered at creation, so the screens hear the start-up events of the managers made later.
void UserInterfaceManager::Awake() {
  subscription_.Subscribe(this);
}

void UserInterfaceManager::Start() {
  // Has to come first: the lines below, and nearly every handler after them, use widgets without
  // asking whether the layout set them.
  CheckWidgets();
  _unlockedLocationId = -1;
  _winTitleText = DataManager::BaseData().WinTitleText;
  _loseTitleText = DataManager::BaseData().LoseTitleText;
  WireButtons();
  const engine::Platform* platform = scene().platform();
  // Without a platform object the version built into the program is shown instead.
  UIExtensions::SetText(Title.Version,
                        fmt::format("ver. {0}", platform ? platform->version() : std::string_view(DICEHOP_VERSION)));
  UIExtensions::Show(Title.TitleParentObject, true);
  Title.TitleAnimation->Play();
  Win.WinGetADReward->SetValue(fmt::format("Get x{0}", DataManager::BaseData().AD_WinRewardRatio));
  ShowStrikeThroughLines();
}

// Run once, when the layout has set everything it has: each widget it left out is reported and
// stood in for, so that no screen needs to ask for its widgets afterwards.
void UserInterfaceManager::CheckWidgets() {
  WidgetStandIns standIns(gameObject());
  const auto check = [&standIns](auto& screen) {
    using Screen = std::remove_reference_t<decltype(screen)>;
    Screen::ForEachWidget(screen, [&standIns](std::string_view name, auto& widget) {
      if (widget) return;
      LogSystem::Log(fmt::format("Interface: the {0} screen has no {1}", Screen::kScreen, name),
                     LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
      standIns.Fill(name, widget);
    });
  };
  check(Global);
  check(Title);
  check(Settings);
  check(Hud);
  check(Win);
  check(Lose);
  check(Locations);
  check(NewLocation);
  check(Tutorial);
  check(Pause);
}

void UserInterfaceManager::Update() { focus_.Update(); }

void UserInterfaceManager::OnDestroy() { Dispose(); }

void UserInterfaceManager::Dispose() {
  subscription_.Cancel();
}

// The handlers capture this manager by pointer, so they are valid only while it exists.
// CheckWidgets must have run before, since the views and buttons are used here directly.
void UserInterfaceManager::WireButtons() {
  UIExtensions::OnClick(Global.MainMenuView->StartGameButton, [this] { StartGame(); });
  UIExtensions::OnClick(Global.MainMenuView->SettingsButton, [this] { OpenSettings(); });
  Global.MainMenuView->WatchAD.Subscribe([this] {
    GEMP::Emit(EventType::Analytics::Resource,
               Analytics(Analytics::FlowType::Source, Analytics::ItemType::MainScreen, Analytics::ItemId::AD,
                         DataManager::BaseData().RewardForWatchingAD));
    WatchAD();
  });
  UIExtensions::OnClick(Lose.ContinueButton, [this] { ContinueOffer(); });
  // Shared by both try-again buttons of the lose screen, so the failure is recorded whichever
  // layout is showing. The win screen's buttons call TryAgain directly and record no failure.
  const auto failTryAgain = [this] {
    GEMP::Emit(EventType::Analytics::LevelFailTryAgain);
    TryAgain();
  };
  UIExtensions::OnClick(Lose.TryAgainButton, failTryAgain);
  UIExtensions::OnClick(Lose.TryAgainButtonWithoutADs, failTryAgain);
  UIExtensions::OnClick(Win.TapToPlayButton, [this] { TryAgain(); });
  UIExtensions::OnClick(Win.WinADTryAgain, [this] { TryAgain(); });
  Win.WinGetADReward->AddOnClick([this] { WinBonusOffer(); });
  UIExtensions::OnClick(Settings.SettingsCloseButton, [this] { CloseSettings(); });
  UIExtensions::OnClick(Settings.EnableMusicButton, [this] { ToggleMusic(); });
  UIExtensions::OnClick(Settings.EnableSoundButton, [this] { ToggleSound(); });
  UIExtensions::OnClick(Settings.EnableVibrationButton, [this] { ToggleVibration(); });
  Win.AnimationEventHandler->AnimationEvent.Subscribe([this](int state) { EndLevelAnimationHandler(state); });
  Win.WinADRewardAnimationEventHandler->AnimationEvent.Subscribe([this](int value) { WinAnimationAnimHandle(value); });
  Global.OfflineIncomeView->Collect.Subscribe([this] { CollectOfflineIncome(); });
  locationMenu_.WireButtons();
  newLocationPopup_.WireButtons();
  tutorialPanel_.WireButtons();
  pausePanel_.WireButtons();
}

// A line means "off", hence the negations. The toggles below keep the lines up to date afterwards.
void UserInterfaceManager::ShowStrikeThroughLines() {
  UIExtensions::Show(Settings.MusicButtonDisableLine, !AudioManager::IsMusicEnabled());
  UIExtensions::Show(Settings.SoundeButtonDisableLine, !AudioManager::IsSoundsEnabled());
  UIExtensions::Show(Settings.VibrationButtonDisableLine, !DataManager::GameSettings().EnableVibration);
}

// The stored count starts at 0 while players see levels from 1: a count of 4 shows 5 as the
// current level and 6 as the next.
void UserInterfaceManager::ShowLevelNumbers(int current) {
  UIExtensions::SetText(Hud.CurrentLocationLevelText, fmt::format("{0}", SaturatingAdd(current, 1)));
  UIExtensions::SetText(Hud.NextLocationLevelText, fmt::format("{0}", SaturatingAdd(current, 2)));
}

void UserInterfaceManager::ResetHud() {
  UIExtensions::SetText(Hud.CurrentScoreText, currentScoreTemplate);
  UpdateInGameCrystalls();
  UIExtensions::SetText(Global.MainMenuView->MenuTotalJumpScoreText,
                        fmt::format("{0}", AchievementManager::TotalJumpScore()));
  Hud.LevelProgress->SetValue(0);
}

void UserInterfaceManager::GoBack() {
  // The shop component may be absent from this object, so its view is looked up at each call and
  // may stay null.
  const auto* shop = gameObject().GetComponent<CustomizeMenu>();
  const CustomizeMenuFullScreenView* shopView = shop ? shop->CustomizeMenuFullScreenView : nullptr;
  engine::GameObject* adClose = scene().FindObject(kAdvertisementCloseButton);
  // Topmost first: what covers the others closes first.
  engine::Button* ways[] = {adClose ? adClose->GetComponent<engine::Button>() : nullptr,
                            NewLocation.NewAchievementCloseButton,
                            Tutorial.TutoralOkButton,
                            Global.OfflineIncomeView->CollectButton,
                            Global.OfflineIncomeView->GetWithoutAdButton,
                            Settings.SettingsCloseButton,
                            Pause.ResumeButton,
                            Locations.OKLocationButton,
                            shopView ? shopView->UndoButton : nullptr,
                            Global.MainMenuView->CloseBottomPanel,
                            Pause.PauseButton};
  // Only the first reachable button is clicked, and the return keeps one back press from closing
  // two layers. Clicking the button, instead of hiding its panel, runs the same wired handler as a
  // real press. The order of the list therefore decides what closes: with settings open over a
  // level, the settings close button comes before the pause button.
  for (engine::Button* way : ways) {
    if (!InterfaceFocus::IsReachable(scene(), way)) continue;
    way->Click();
    return;
  }
}

// ---- loading ----

void UserInterfaceManager::LoadGame(const Payload&) {
  // Serves the first load and, through TryAgainGame, each restart, so it has to undo whatever a
  // win or loss left behind: the result screens, the animator state, the pause panel and the
  // level-ending flag. A new screen that can be open at a level's end needs its reset here too.
  GEMP::Emit(EventType::AD::HideBanner);
  SetBackgroundPower(BackgroundPower::Disabled);
  UIExtensions::Show(Lose.LoseParent, false);
  UIExtensions::Show(Win.WinParent, false);
  Win.WinViewAnimationFinisher->ResetParams();
  Global.EndLevelAnimator->SetInteger(kState, kStateNone);
  UIExtensions::Show(Global.GameInfo, true);
  UIExtensions::Show(Title.TitleParentObject, true);
  Title.TitleAnimation->Play();
  UIExtensions::Show(Hud.InGameParentObject, false);
  UIExtensions::Show(Locations.LocationMenuObject, false);
  pausePanel_.Forget();
  _levelEnding = false;
  ResetHud();
  // In the tutorial, StartTutorialStage writes the stage's numbers over these.
  ShowLevelNumbers(CurrentLocationProgress());
}

// Scripts may write the target as a whole number.
void UserInterfaceManager::LoadingProgress(const Payload& data) {
  // A payload of any other type is ignored, and a fill already under way goes on.
  if (!data.Is<float>() && !data.Is<int>()) return;
  const float target = data.Is<float>() ? data.As<float>() : static_cast<float>(data.As<int>());
  // Two fills running at once would both add to the bar. The new one starts from wherever the
  // stopped one left it.
  StopAllRoutines();
  StartRoutine(FillBarWithDelay(Title.LoadingBar, target));
}

engine::Routine UserInterfaceManager::FillBarWithDelay(engine::Slider* slider, float value) {
  // The distance is split into equal steps: from 0 to 1000 each of the 25 frames adds 40, from 500
  // to 1000 each adds 20. A target at or below the current value leaves nothing remaining, so the
  // loop is skipped and the bar never moves back.
  float remaining = value - (slider ? slider->value() : 0);
  const float step = remaining / kLoadingBarFrames;
  // Counted as well, so that rounding cannot add a 26th step.
  for (int frame = 0; remaining > 0 && frame < kLoadingBarFrames; ++frame) {
    co_await engine::EndOfFrame{};
    // Without a slider the count still runs down, so loading takes the same frames and can still
    // finish.
    if (slider) slider->SetValue(slider->value() + step);
    remaining -= step;
  }
  // Exact comparison works because value is the target as it was passed in, not the sum of the
  // steps. It also holds when the loop was skipped, so a bar that is already full finishes at
  // once.
  if (value == kLoadingComplete) GEMP::Emit(EventType::Game::LoadingFinish);
}

void UserInterfaceManager::LoadingFinish(const Payload&) {
  SetBackgroundPower(BackgroundPower::Low);
  UIExtensions::Show(Title.TitleParentObject, false);
  // A player with tutorial stages left goes straight into the level and does not see the main
  // menu.
  if (IsTutorialNow()) {
    StartGame();
  } else {
    Global.MainMenuView->Open();
  }
  // The income was kept by I_OfflineIncome until the title was gone. The exchange empties the
  // field, so the next loading, which comes with every restart, does not open the same income
  // again.
  if (_offlineIncomeData) {
    const OfflineIncome_Message income = *std::exchange(_offlineIncomeData, std::nullopt);
    // Two ints multiplied in 64 bits cannot overflow.
    const std::int64_t seconds = std::int64_t{income.Time} * DataManager::BaseData().IncomeIntervalOffline;
    Global.OfflineIncomeView->Open(seconds, income.Money, true);
  }
  UIExtensions::Show(Global.GameInfo, false);
  GEMP::Emit(EventType::AD::ShowBanner);
}

// ---- play ----

void UserInterfaceManager::StartGame() {
  // Tested before anything else, so a press under a blocked screen neither records a level start
  // nor changes what is shown.
  if (ADManager::ScreenBlocked()) return;
  const auto& player = DataManager::PlayerData();
  EventAnalytics_Message start;
  start.LocationName = player.CurrentLocation.Name;
  // Only the message's own copy of the name loses its spaces, so "Ice Cave" is reported as
  // "IceCave" and the saved name is untouched.
  std::erase(start.LocationName, ' ');
  const int id = player.CurrentLocation.Id;
  // An id outside the list leaves the message's progress at its default.
  if (id >= 0 && id < static_cast<int>(player.LocationProgress.size())) {
    start.LocationProgress = player.LocationProgress[static_cast<std::size_t>(id)].Progress;
  }
  GEMP::Emit(EventType::Analytics::LevelStart, start);
  SetBackgroundPower(BackgroundPower::Disabled);
  UpdateInGameCrystalls();
  Global.MainMenuView->Close();
  UIExtensions::Show(Global.GameInfo, false);
  UIExtensions::Show(Hud.InGameParentObject, true);
  UIExtensions::Show(Pause.PauseButton, true);
  _levelEnding = false;
  if (player.CurrentLevelDataValue(DataManager::BaseData()).LevelType == LevelType::Bonus) {
    Hud.BonusLevelAnimation->Play();
  }
  // Input is released last, once the menu is closed and the heads-up display is in place.
  GEMP::Emit(EventType::InputManager::InputBlock, false);
}

void UserInterfaceManager::UpdateInGameCrystalls() {
  // Shows balance and collected crystals as one sum: 120 settled and 5 collected read 125. Moving
  // the 5 into the balance leaves the figure as it is.
  UIExtensions::SetText(Hud.CurrentCrystallText, fmt::format("{0}", SaturatingAdd(Balance(), Collected())));
}

void UserInterfaceManager::AddJumpScore(const Payload&) {
  // The text is one ahead of the stored score at the moment of the call: a stored 4 is shown as 5.
  UIExtensions::SetText(Hud.CurrentScoreText,
                        fmt::format("{0}", SaturatingAdd(AchievementManager::CurrentJumpScore(), 1)));
  Hud.LevelProgress->SetValue(CurrentLevelProgress());
}

float UserInterfaceManager::CurrentLevelProgress() const {
  const auto& config = DataManager::BaseData();
  const int stage = DataManager::PlayerData().TutorialStage;
  const auto line = static_cast<float>(CharacterManager::PlayerPosition().x);
  if (stage >= 0 && stage < static_cast<int>(config.TutorialStageData.size())) {
    return line / static_cast<float>(config.TutorialStageData[static_cast<std::size_t>(stage)].Level.size());
  }
  const auto start = static_cast<float>(config.PlayerStartPosition);
  return (line - start) / (static_cast<float>(LevelManager::FinishLine()) - start);
}

void UserInterfaceManager::StartTutorialStage(const Payload&) {
  tutorialPanel_.ShowTapTutorialForStage();
  ResetHud();
  ShowLevelNumbers(TutorialPanel::CurrentStage());
}

void UserInterfaceManager::ContinueGame(const Payload&) {
  // The same level goes on after a loss, so the progress bar and the collected crystals are left
  // alone, unlike in LoadGame. Clearing the level-ending flag and showing the pause button again
  // undo EndLevel.
  SetBackgroundPower(BackgroundPower::Disabled);
  UIExtensions::Show(Lose.LoseParent, false);
  Global.EndLevelAnimator->SetInteger(kState, kStateNone);
  Global.MainMenuView->Close();
  UIExtensions::Show(Hud.InGameParentObject, true);
  UIExtensions::Show(Pause.PauseButton, true);
  _levelEnding = false;
  UpdateInGameCrystalls();
  UIExtensions::SetText(Hud.CurrentScoreText, currentScoreTemplate);
}

// ---- win ----

void UserInterfaceManager::PlayerWinGame(const Payload&) {
  // Drops any end-of-level sequence still waiting, so a lose screen cannot appear over the win.
  StopAllRoutines();
  EndLevel();
  // Set before the routine starts its delay, so that a pause or quit during that second already
  // finds the crystals to commit.
  _winCrystalsPending = true;
  StartRoutine(WinRoutine());
}

void UserInterfaceManager::TutorialWinView(const Payload& data) { PlayerWinGame(data); }

engine::Routine UserInterfaceManager::WinRoutine() {
  // The bar is filled before the wait, so the player sees it complete while the level is still on
  // screen.
  Hud.LevelProgress->SetValue(1);
  co_await engine::WaitForSeconds{kEndOfLevelDelay};
  UIExtensions::Show(Hud.BonusLevelTextObject, false);
  UIExtensions::Show(Hud.InGameParentObject, false);
  SetBackgroundPower(BackgroundPower::Medium);
  UIExtensions::SetText(Win.WinCurrentScore, fmt::format("{0}", AchievementManager::CurrentJumpScore()));
  UIExtensions::SetText(Win.WinTotalScore, fmt::format("{0}", AchievementManager::TotalJumpScore()));
  UIExtensions::SetText(Win.KillPoint, fmt::format("{0}", CharacterManager::PlayerLevel()));
  UIExtensions::SetText(Win.WinTitle, RandomTitle(_winTitleText));
  UIExtensions::Show(Win.WinParent, true);
  ShowWinCrystals();
  // Both button groups stay hidden until FinishWin picks one, so the player cannot leave while the
  // progress and popups are still to come. That later part starts from the animation event wired
  // to EndLevelAnimationHandler.
  UIExtensions::Show(Win.WithADState, false);
  UIExtensions::Show(Win.WithoutADState, false);
  ShowNextLocationProgress();
  Global.EndLevelAnimator->SetInteger(kState, kStateWin);
}

void UserInterfaceManager::ShowWinCrystals() {
  // Must come before the texts: the first shows the last transaction and the second the balance
  // that includes it. If a pause has already committed the win, this call does nothing and the
  // same figures are still read.
  CommitWinCrystals();
  UIExtensions::SetText(Win.WinCrystallsCollected,
                        fmt::format("{0}", ResourceManager::HasPrevTransactionResourceByType(ResourceType::MONEY)));
  UIExtensions::SetText(Win.WinCrystallsCount, fmt::format("{0}", Balance()));
}

// Once per win: the level is saved as won at once, so its crystals must not wait for the win
// screen when the game is closed or sent away before it shows.
void UserInterfaceManager::CommitWinCrystals() {
  // Clears the flag and tests its old value in one step, so the pause, quit and win screen paths
  // can all call this and just the first one pays.
  if (!std::exchange(_winCrystalsPending, false)) return;
  // The order matters: raise an empty level to one crystal, report the collected amount while it
  // can still be read, settle it, then save. With a balance of 50 and nothing collected, 1 is
  // reported and 51 is saved.
  EnsureOneCrystal();
  EmitWalkthroughReward(Collected());
  ResourceManager::CompleteTransaction();
  DataManager::SavePlayerData();
}

// Coming back, the player finds the level paused under its panel instead of running on.
void UserInterfaceManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  CommitWinCrystals();
  pausePanel_.Open();
}

// The pause button goes with the level's end: nothing is left to pause.
void UserInterfaceManager::EndLevel() {
  // The heads-up display stays active during the delay before the result screen; this flag is what
  // makes IsLevelRunning answer false in that time.
  _levelEnding = true;
  pausePanel_.Forget();
  UIExtensions::Show(Pause.PauseButton, false);
}

bool UserInterfaceManager::IsLevelRunning() const {
  const auto shown = [](const engine::GameObject* object) { return object->activeInHierarchy(); };
  // The display alone is not enough, because the tutorial panel, the advertisement blocker,
  // settings and the pause panel can lie over it while it is still active.
  return shown(Hud.InGameParentObject) && !_levelEnding && !shown(Tutorial.TutorialParentObject) &&
         !shown(Global.ADBlocker) && !shown(Settings.SettingsParentObject) && !pausePanel_.isOpen();
}

void UserInterfaceManager::OnApplicationQuit() { CommitWinCrystals(); }

void UserInterfaceManager::ShowNextLocationProgress() {
  // This slider may be null, and the win screen then goes without the next-location progress.
  if (!Win.NextLocationSlider) return;
  const WinScreenNextLocation next = WinScreenNextLocation::For(DataManager::BaseData(), DataManager::PlayerData());
  Win.NextLocationSlider->SetStartProgres(next.current, next.total,
                                      scene().resources().FindSprite(next.target.IconSpritePath()), next.target.Name);
}

void UserInterfaceManager::EndLevelAnimationHandler(int) {
  // Captures nothing but this manager, since the slider may call it after this function has
  // returned.
  auto after = [this] {
    // Emitted before the popup queue is looked at, so a popup that a listener queues during the
    // call is still counted.
    GEMP::Emit(EventType::Achievement::JumpScoreCalculated);
    if (Win.NextLocationSlider && Win.NextLocationSlider->CompleteProgress() && newLocationPopup_.HasQueuedPopups()) {
      // FinishWin is handed on as the close callback, so the win buttons wait until the popups are
      // done. On the other branch it runs at once; either way the buttons depend on it being
      // reached.
      CheckAndShowNewAchievementWindow([this] { FinishWin(); });
    } else {
      FinishWin();
    }
  };
  if (Win.NextLocationSlider) {
    Win.NextLocationSlider->ShowUpdateProgress(after);
  } else {
    after();
  }
}

void UserInterfaceManager::CheckAndShowNewAchievementWindow(std::function<void()> closeCallback) {
  newLocationPopup_.CheckAndShowNewAchievementWindow(std::move(closeCallback));
}

void UserInterfaceManager::FinishWin() {
  // Exactly one of the two groups is shown. During the tutorial it is the one without an
  // advertisement, even if one is available.
  const bool offerAd = ADManager::IsInterstitialAdvAvailable() && !IsTutorialNow();
  UIExtensions::Show(Win.WithADState, offerAd);
  UIExtensions::Show(Win.WithoutADState, !offerAd);
  Global.EndLevelAnimator->SetInteger(kState, kStateWinFinished);
}

void UserInterfaceManager::WinBonusOffer() { RequestRewarded(GEMPMessage(EventType::AD::WinReward, std::nullopt)); }

void UserInterfaceManager::I_EventWinReward(const Payload&) {
  // Only starts the animation; the bonus is paid in WinAnimationAnimHandle, from the animation's
  // own event. Hiding the offer keeps it from being pressed again in the meantime.
  Win.WinADRewardAnimation->Play();
  UIExtensions::Show(Win.WithADState, false);
}

void UserInterfaceManager::WinAnimationAnimHandle(int) {
  const int last = ResourceManager::HasPrevTransactionResourceByType(ResourceType::MONEY);
  // The win's own crystals are already in the balance, so only the rest of the multiple is added.
  // With 10 won and a ratio of 3 the bonus is 20 and the text shows 30.
  const int bonus = last * (DataManager::BaseData().AD_WinRewardRatio - 1);
  // Goes directly to the balance, not to the collected side, because the level's transaction is
  // already complete.
  ResourceManager::AddResourceByType(ResourceType::MONEY, bonus, false);
  GEMP::Emit(EventType::Analytics::LevelCompleteCollect, false);
  DataManager::SavePlayerData();
  UIExtensions::SetText(Win.WinCrystallsCollected, fmt::format("{0}", bonus + last));
  UIExtensions::Show(Win.WithoutADState, true);
}

// ---- lose ----

void UserInterfaceManager::PlayerLoseGame(const Payload&) {
  // Ends the level as a win does, but marks no crystals for committing: the player may still
  // continue this level.
  StopAllRoutines();
  EndLevel();
  StartRoutine(LoseRoutine());
}

engine::Routine UserInterfaceManager::LoseRoutine() {
  co_await engine::WaitForSeconds{kEndOfLevelDelay};
  // Raises the collected amount without settling it. TryAgain settles it, while continuing leaves
  // it to grow further.
  EnsureOneCrystal();
  UIExtensions::SetText(Lose.LoseCurrentScore, fmt::format("{0}", Collected()));
  UIExtensions::Show(Hud.BonusLevelTextObject, false);
  UIExtensions::Show(Hud.InGameParentObject, false);
  SetBackgroundPower(BackgroundPower::Medium);
  UIExtensions::Show(Lose.WithAD, false);
  UIExtensions::Show(Lose.WithoutAD, false);
  UIExtensions::SetText(Lose.LoseTitle, RandomTitle(_loseTitleText));
  // The cast cuts the fraction off, so 0.756 reads 75% and 0.999 reads 99%, never a rounded-up
  // 100%.
  const int done = static_cast<int>(Hud.LevelProgress->value() * 100);
  UIExtensions::SetText(Lose.LoseDescription, fmt::format("{0}% done!", done));
  UIExtensions::Show(Lose.LoseParent, true);
  Global.EndLevelAnimator->SetInteger(kState, kStateLose);
  const bool offerAd = ADManager::IsInterstitialAdvAvailable();
  UIExtensions::Show(Lose.WithAD, offerAd);
  UIExtensions::Show(Lose.WithoutAD, !offerAd);
}

void UserInterfaceManager::ContinueOffer() {
  GEMP::Emit(EventType::Analytics::LevelFailContinue);
  // Once the outcome's event is emitted, ContinueGame takes the lose screen away and resumes the
  // level.
  RequestRewarded(GEMPMessage(EventType::Game::Continue, std::nullopt));
}

// ---- restart ----

void UserInterfaceManager::TryAgain() {
  // The tutorial restarts through its own event, which comes back to the TutorialComplete handler,
  // with no advertisement and no settling here.
  if (IsTutorialNow()) {
    GEMP::Emit(EventType::Tutorial::TutorialComplete);
    return;
  }
  // Reported before CompleteTransaction for the same reason as in CommitWinCrystals. After a loss
  // this is where the level's crystals reach the balance.
  EmitWalkthroughReward(Collected());
  GEMP::Emit(EventType::Analytics::LevelCompleteCollect, true);
  // The transaction below settles whatever was pending, so a later pause or quit must not commit a
  // second time.
  _winCrystalsPending = false;
  ResourceManager::CompleteTransaction();
  DataManager::SavePlayerData();
  if (_restartLocation) {
    // Taken out of the field as it is used, so the location is selected for this restart and not
    // again at the next one.
    const int location = *std::exchange(_restartLocation, std::nullopt);
    RequestInterstitial(GEMPMessage(EventType::Achievement::SelectNewLocation, EventType::Achievement::SelectNewLocation,
                                    IEventSelectNewLocation_Message(location, true),
                                    IEventSelectNewLocation_Message(location, true)));
    return;
  }
  RequestInterstitial(GEMPMessage(EventType::Game::TryAgain, EventType::Game::TryAgain));
}

// A lose or win sequence still waiting out its second would put its screen over the new level.
void UserInterfaceManager::TryAgainGame(const Payload& data) {
  StopAllRoutines();
  // FillBarWithDelay starts from the bar's present value. Left at 1000, the next target of 1000
  // would have nothing to fill and loading would finish at once.
  Title.LoadingBar->SetValue(0);
  LoadGame(data);
}

void UserInterfaceManager::TutorialComplete(const Payload& data) { TryAgainGame(data); }

// ---- settings ----

void UserInterfaceManager::OpenSettings() {
  // ShowSettings does not touch the main menu, so it can also serve callers that have something
  // else open; closing the menu belongs to this path alone.
  ShowSettings();
  Global.MainMenuView->Close();
}

void UserInterfaceManager::ShowSettings() {
  GEMP::Emit(EventType::Analytics::SettingsClick);
  SetBackgroundPower(BackgroundPower::High);
  UIExtensions::Show(Settings.SettingsParentObject, true);
}

void UserInterfaceManager::CloseSettings() {
  UIExtensions::Show(Settings.SettingsParentObject, false);
  // When the pause panel takes over the return, the main menu must stay closed and the dimmer is
  // left as it is.
  if (pausePanel_.ReturnFromSettings()) return;
  SetBackgroundPower(BackgroundPower::Low);
  Global.MainMenuView->Open();
}

// The audio manager flips the setting; what is on now is struck through after the press.
void UserInterfaceManager::ToggleMusic() {
  UIExtensions::Show(Settings.MusicButtonDisableLine, AudioManager::IsMusicEnabled());
  GEMP::Emit(EventType::Audio::ChangeMusicSettings);
}

void UserInterfaceManager::ToggleSound() {
  // The read has to come before the emit. With sound on it gives true, the line appears, and the
  // event then turns the sound off; the other way round the line would show the opposite.
  UIExtensions::Show(Settings.SoundeButtonDisableLine, AudioManager::IsSoundsEnabled());
  GEMP::Emit(EventType::Audio::ChangeSoundSettings);
}

// No service owns vibration, so the switch is flipped and saved here.
void UserInterfaceManager::ToggleVibration() {
  // A reference, so the flip changes the stored settings that are saved two lines below. The line
  // is drawn from the new value, hence the negation that the music and sound switches lack.
  GameSettingsDataObject& settings = DataManager::GameSettings();
  settings.EnableVibration = !settings.EnableVibration;
  DataManager::SaveGameSettings();
  UIExtensions::Show(Settings.VibrationButtonDisableLine, !settings.EnableVibration);
}

// ---- resources and advertisements ----

void UserInterfaceManager::I_UpdateResource(const Payload&) {
  Global.MainMenuView->UpdateCoinsCount();
  Global.MainMenuView->UpdateUpgradeTabs();
  UpdateInGameCrystalls();
  UIExtensions::SetText(Win.WinCrystallsCount, fmt::format("{0}", Balance()));
}

void UserInterfaceManager::I_UpgradeLevelUpSuccess(const Payload&) {
  Global.MainMenuView->UpdateUpgradeTabs();
}

void UserInterfaceManager::I_ADLoaded(const Payload&) {
  Global.MainMenuView->UpdateUpgradeTabs();
  Global.MainMenuView->UpdateAdButtonState();
}

void UserInterfaceManager::I_ShowHideADBlockScreen(const Payload& data) {
  if (const auto* message = data.Record<ShowHideADBlockScreen_Message>()) {
    UIExtensions::Show(Global.ADBlocker, message->IsActive);
  }
}

void UserInterfaceManager::WatchAD() {
  // The resource travels inside the outcome and is read back in I_EventFreeResourceAD, so what is
  // paid was fixed when the advertisement was requested.
  RequestRewarded(GEMPMessage(EventType::AD::EventFreeResourceAD, std::nullopt,
                              EventFreeResourceAD_Message(DataManager::BaseData().ResourceForWatchingAD())));
}

void UserInterfaceManager::I_EventFreeResourceAD(const Payload& data) {
  const auto* message = data.Record<EventFreeResourceAD_Message>();
  // Without the record there is no amount to pay, so nothing is added or saved.
  if (!message) return;
  ResourceManager::AddResourceByType(message->Resource, false);
  DataManager::SavePlayerData();
}

// ---- offline income ----

void UserInterfaceManager::I_OfflineIncome(const Payload& data) {
  const auto* message = data.Record<OfflineIncome_Message>();
  // Only kept here, for LoadingFinish to show once the title is gone. A later message replaces an
  // earlier one, and during the tutorial it is dropped.
  if (message && !IsTutorialNow()) _offlineIncomeData = *message;
}

void UserInterfaceManager::CollectOfflineIncome() {
  // The view is not closed here but when the collection is reported back through
  // I_CollectOfflineIncome.
  GEMP::Emit(EventType::Upgrade::CollectOfflineIncome, CollectOfflineIncome_Message(1));
}

void UserInterfaceManager::I_CollectOfflineIncome(const Payload&) { StartRoutine(CloseOfflineIncomeNextFrame()); }

engine::Routine UserInterfaceManager::CloseOfflineIncomeNextFrame() {
  // The view stays open for the rest of the frame in which the collection was reported.
  co_await engine::NextFrame{};
  Global.OfflineIncomeView->Close();
}

// ---- location pictures, popups, tutorial panel ----

void UserInterfaceManager::AchievementManagerInitializationComplete(const Payload&) {
  locationMenu_.LoadLocationImages();
}

void UserInterfaceManager::LocationUnlocked(const Payload& data) {
  if (data.Is<int>()) newLocationPopup_.LocationUnlocked(data.As<int>());
}

void UserInterfaceManager::NewAchievement(const Payload& data) {
  if (const auto* message = data.Record<NewAchievementMessage>()) NewLocationPopup::LogNewAchievement(*message);
}

void UserInterfaceManager::NewCheckPointReached(const Payload&) { tutorialPanel_.NewCheckPointReached(); }

std::string UserInterfaceManager::RandomTitle(const std::vector<std::string>& titles) const {
  // An empty list would leave no valid index to draw, so the title is then blank.
  if (titles.empty()) return {};
  // The size is passed as an exclusive upper bound: three titles give an index from 0 to 2.
  return titles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(titles.size())))];
}

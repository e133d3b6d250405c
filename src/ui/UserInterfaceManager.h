#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BusSubscription.h"
#include "core/events/IADLoaded.h"
#include "core/events/IEventAchievementManagerInitializationComplete.h"
#include "core/events/ICollectOfflineIncome.h"
#include "core/events/IEventAnimationWin.h"
#include "core/events/IEventCharacterLevelUp.h"
#include "core/events/IEventFreeResourceAD.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventJumpScore.h"
#include "core/events/IEventLocationUnlocked.h"
#include "core/events/IEventNewAchievement.h"
#include "core/events/IEventTutorialCheckPoint.h"
#include "core/events/IEventTutorialComplete.h"
#include "core/events/IEventTutorialStart.h"
#include "core/events/IEventTutorialWinView.h"
#include "core/events/IEventWinReward.h"
#include "core/events/IOfflineIncome.h"
#include "core/events/IShowHideADBlockScreen.h"
#include "core/events/IUpdateResource.h"
#include "core/events/IUpgradeLevelUpSuccess.h"
#include "core/messages/OfflineIncome_Message.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "ui/GlobalWidgets.h"
#include "ui/HudWidgets.h"
#include "ui/InterfaceFocus.h"
#include "ui/LocationMenu.h"
#include "ui/LocationMenuWidgets.h"
#include "ui/LoseWidgets.h"
#include "ui/NewLocationPopup.h"
#include "ui/NewLocationPopupWidgets.h"
#include "ui/PausePanel.h"
#include "ui/PausePanelWidgets.h"
#include "ui/SettingsWidgets.h"
#include "ui/TitleWidgets.h"
#include "ui/TutorialPanel.h"
#include "ui/TutorialPanelWidgets.h"
#include "ui/WinWidgets.h"

namespace engine {
class Slider;
}  // namespace engine

// Owns every screen: title and loading, main menu, settings, the heads-up display, win and
// lose, the location menu, the new-location popups, the tutorial panel, the advertisement
// blocker and the dimmer behind panels. It only listens to the bus and turns presses into
// events; all widgets come from the scene layout, grouped by screen. The location menu, the popups
// and the tutorial panel keep their behaviour in classes of their own that work on their groups.
class UserInterfaceManager : public engine::Component,
                             public IEventGame,
                             public IEventGameWin,
                             public IEventTutorialWinView,
                             public IEventTutorialComplete,
                             public IEventTutorialStart,
                             public IEventJumpScore,
                             public IEventAnimationWin,
                             public IEventCharacterLevelUp,
                             public IUpdateResource,
                             public IUpgradeLevelUpSuccess,
                             public IADLoaded,
                             public IShowHideADBlockScreen,
                             public IEventFreeResourceAD,
                             public IEventWinReward,
                             public IOfflineIncome,
                             public ICollectOfflineIncome,
                             public IEventAchievementManagerInitializationComplete,
                             public IEventLocationUnlocked,
                             public IEventNewAchievement,
                             public IEventTutorialCheckPoint {
 public:
  // The steps run from no dimming to the strongest, with their numbers written out so that
  // inserting a step does not silently renumber the others.
  enum class BackgroundPower : std::int32_t { Disabled = 0, Low = 1, Medium = 2, High = 3 };

  // End-of-level animator parameter and its values.
  static constexpr const char* kState = "State";
  static constexpr int kStateNone = 0;
  static constexpr int kStateLose = 1;
  static constexpr int kStateWin = 2;
  static constexpr int kStateWinFinished = 3;
  // A loading progress of exactly this much ends loading once the bar is filled.
  static constexpr float kLoadingComplete = 1000;
  // This span is counted in frames, so its length in time follows the frame rate: 25 frames last
  // about 0.42 seconds at 60 frames a second and about 0.83 at 30.
  static constexpr int kLoadingBarFrames = 25;
  static constexpr float kEndOfLevelDelay = 1;

  // Set by the layout, one group per screen; Start checks them once.
  GlobalWidgets Global;
  TitleWidgets Title;
  SettingsWidgets Settings;
  HudWidgets Hud;
  WinWidgets Win;
  LoseWidgets Lose;
  LocationMenuWidgets Locations;
  NewLocationPopupWidgets NewLocation;
  TutorialPanelWidgets Tutorial;
  PausePanelWidgets Pause;

  // It is static, so the opacity of a step depends on the step alone and can be asked for without
  // a manager.
  static float BackgroundAlpha(BackgroundPower power);
  void SetBackgroundPower(BackgroundPower power);

  void StartGame();
  void WatchAD();
  void UpdateInGameCrystalls();
  void CollectOfflineIncome();
  void EndLevelAnimationHandler(int state);
  void WinAnimationAnimHandle(int value);
  engine::Routine FillBarWithDelay(engine::Slider* slider, float value);
  void OpenSettings();
  // The settings panel over whatever closed for it; CloseSettings goes back there.
  void ShowSettings();
  void CloseSettings();
  // A level is in play with no panel, popup or end-of-level screen over it.
  bool IsLevelRunning() const;
  void OpenPausePanel() { pausePanel_.Open(); }
  bool isPausePanelOpen() const { return pausePanel_.isOpen(); }
  // Escape, the back key, a controller's B: presses the close, collect or resume button of
  // what is on top, or the pause button in play. Nothing on a screen that has no way back.
  void GoBack();
  const InterfaceFocus& focus() const { return focus_; }
  void ToggleMusic();
  void ToggleSound();
  void ToggleVibration();
  void TryAgain();
  void ContinueOffer();
  void WinBonusOffer();

  // A location picked in the new-location popup, applied at the next restart.
  void SetRestartLocation(int locationId) { _restartLocation = locationId; }
  const std::optional<int>& restartLocation() const { return _restartLocation; }
  const std::optional<OfflineIncome_Message>& offlineIncomeData() const { return _offlineIncomeData; }
  int unlockedLocationId() const { return _unlockedLocationId; }
  void SetUnlockedLocationId(int locationId) { _unlockedLocationId = locationId; }
  // The browsed position, shared by the location and customization menus.
  int currentSelectedElementInMenu() const { return _currentSelectedElementInMenu; }
  void SetCurrentSelectedElementInMenu(int position) { _currentSelectedElementInMenu = position; }
  int currentShowNewLocation() const { return newLocationPopup_.currentShowNewLocation(); }
  std::size_t queuedAchievementPopups() const { return newLocationPopup_.queuedPopups(); }

  // IEventGame
  void LoadGame(const Payload& data) override;
  void LoadingProgress(const Payload& data) override;
  void LoadingFinish(const Payload& data) override;
  void ContinueGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
  // These three events change nothing on the screens. A reaction to play, pause or progress would
  // go into these bodies.
  void PlayGame(const Payload&) override {}
  void PauseGame(const Payload&) override {}
  void GameProgress(const Payload&) override {}
  // IEventGameWin
  void PlayerWinGame(const Payload& data) override;
  // Tutorial
  void TutorialWinView(const Payload& data) override;
  void TutorialComplete(const Payload& data) override;
  void StartTutorialStage(const Payload& data) override;
  // Achievement, animation, character
  void AddJumpScore(const Payload& data) override;
  // This event and the next one are accepted and ignored as well.
  void WinAnimationComplete(const Payload&) override {}
  void CharacterLevelUp(const Payload&) override {}
  // Resources, upgrades, advertisements, offline income
  void I_UpdateResource(const Payload& data) override;
  void I_UpgradeLevelUpSuccess(const Payload& data) override;
  void I_ADLoaded(const Payload& data) override;
  void I_ShowHideADBlockScreen(const Payload& data) override;
  void I_EventFreeResourceAD(const Payload& data) override;
  void I_EventWinReward(const Payload& data) override;
  void I_OfflineIncome(const Payload& data) override;
  void I_CollectOfflineIncome(const Payload& data) override;
  // Location pictures, popups and the tutorial panel
  void AchievementManagerInitializationComplete(const Payload& data) override;
  void LocationUnlocked(const Payload& data) override;
  void NewAchievement(const Payload& data) override;
  void NewCheckPointReached(const Payload& data) override;

  void Dispose() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void CheckWidgets();
  void WireButtons();
  void ShowStrikeThroughLines();
  void ShowLevelNumbers(int current);
  void ResetHud();
  engine::Routine WinRoutine();
  engine::Routine LoseRoutine();
  engine::Routine CloseOfflineIncomeNextFrame();
  void CommitWinCrystals();
  void EndLevel();
  void ShowWinCrystals();
  void ShowNextLocationProgress();
  void FinishWin();
  void CheckAndShowNewAchievementWindow(std::function<void()> closeCallback);
  void OpenLocationMenu() { locationMenu_.OpenLocationMenu(); }
  void CloseLocationMenu() { locationMenu_.CloseLocationMenu(); }
  void FillLocationMenu() { locationMenu_.FillLocationMenu(); }
  void NextOrPreviousLocationInMenu(bool next) { locationMenu_.NextOrPreviousLocationInMenu(next); }
  void SelectNewLocation() { locationMenu_.SelectNewLocation(); }
  void CloseAchievementMenu() { newLocationPopup_.CloseAchievementMenu(); }
  void SelectUnlockedLocation() { newLocationPopup_.SelectUnlockedLocation(); }
  void SetTutorialInfo(const std::string& name, const std::string& description, int time, const std::string& label) {
    tutorialPanel_.SetTutorialInfo(name, description, time, label);
  }
  std::string RandomTitle(const std::vector<std::string>& titles) const;
  float CurrentLevelProgress() const;

  std::vector<std::string> _loseTitleText;
  std::vector<std::string> _winTitleText;
  std::string currentScoreTemplate = "0";
  std::optional<int> _restartLocation;
  std::optional<OfflineIncome_Message> _offlineIncomeData;
  int _unlockedLocationId = -1;
  int _currentSelectedElementInMenu = 0;
  bool _winCrystalsPending = false;  // from the win until its crystals are in the balance
  bool _levelEnding = false;         // from a win or loss until the next level or continue

  LocationMenu locationMenu_{*this, Locations};
  NewLocationPopup newLocationPopup_{*this, NewLocation};
  TutorialPanel tutorialPanel_{*this, Tutorial};
  PausePanel pausePanel_{*this, Pause};
  InterfaceFocus focus_{*this};

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

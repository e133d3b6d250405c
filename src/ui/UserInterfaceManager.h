#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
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
#include "ui/LocationMenu.h"
#include "ui/NewLocationPopup.h"
#include "ui/TutorialPanel.h"

namespace engine {
class Animation;
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
struct Sprite;
class Text;
}  // namespace engine

class AnimationEventHandler;
class ButtonValue;
class MainMenuView;
class NewAchivementParticleSelector;
class OfflineIncomeView;
class SwipeElement;
class WinViewAnimationFinisher;
namespace Assets::Scripts::UI::Components {
class NextLocationSlider;
}

// Owns every screen: title and loading, main menu, settings, the heads-up display, win and
// lose, the location menu, the new-location popups, the tutorial panel, the advertisement
// blocker and the dimmer behind panels. It only listens to the bus and turns presses into
// events; all widgets come from the scene layout. The location menu, the popups and the tutorial
// panel keep their behaviour in classes of their own that work on these widgets.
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
  enum class BackgroundPower : std::int32_t { Disabled = 0, Low = 1, Medium = 2, High = 3 };

  // End-of-level animator parameter and its values.
  static constexpr const char* kState = "State";
  static constexpr int kStateNone = 0;
  static constexpr int kStateLose = 1;
  static constexpr int kStateWin = 2;
  static constexpr int kStateWinFinished = 3;
  // A loading progress of exactly this much ends loading once the bar is filled.
  static constexpr float kLoadingComplete = 1000;
  static constexpr int kLoadingBarFrames = 25;
  static constexpr float kEndOfLevelDelay = 1;

  // Set by the layout. global
  engine::GameObject* ADBlocker = nullptr;
  engine::Image* BackgroundImage = nullptr;
  engine::GameObject* GameInfo = nullptr;
  engine::Canvas* MainCanvas = nullptr;
  // title
  engine::GameObject* TitleParentObject = nullptr;
  engine::Text* Version = nullptr;
  engine::Slider* LoadingBar = nullptr;
  // Replayed whenever the title comes up; its end is what finishes loading.
  engine::Animation* TitleAnimation = nullptr;
  // menu
  ::MainMenuView* MainMenuView = nullptr;
  // settings
  engine::GameObject* SettingsParentObject = nullptr;
  engine::Button* EnableMusicButton = nullptr;
  engine::Button* EnableSoundButton = nullptr;
  engine::GameObject* MusicButtonDisableLine = nullptr;
  engine::GameObject* SoundeButtonDisableLine = nullptr;
  engine::Button* SettingsCloseButton = nullptr;
  // HUD
  engine::GameObject* InGameParentObject = nullptr;
  engine::Text* CurrentScoreText = nullptr;
  engine::Text* CurrentCrystallText = nullptr;
  engine::Slider* LevelProgress = nullptr;
  engine::Text* CurrentLocationLevelText = nullptr;
  engine::Text* NextLocationLevelText = nullptr;
  engine::Animation* BonusLevelAnimation = nullptr;
  engine::GameObject* BonusLevelTextObject = nullptr;
  // win
  engine::GameObject* WinParent = nullptr;
  engine::Text* WinTitle = nullptr;
  engine::Text* WinCurrentScore = nullptr;
  engine::Text* WinTotalScore = nullptr;
  engine::Text* KillPoint = nullptr;
  engine::Text* WinCrystallsCollected = nullptr;
  engine::Text* WinCrystallsCount = nullptr;
  engine::GameObject* WithADState = nullptr;
  engine::GameObject* WithoutADState = nullptr;
  ButtonValue* WinGetADReward = nullptr;
  engine::Button* WinADTryAgain = nullptr;
  engine::Button* TapToPlayButton = nullptr;
  engine::Animation* WinADRewardAnimation = nullptr;
  ::AnimationEventHandler* WinADRewardAnimationEventHandler = nullptr;
  ::AnimationEventHandler* AnimationEventHandler = nullptr;
  ::Assets::Scripts::UI::Components::NextLocationSlider* NextLocationSlider = nullptr;
  ::WinViewAnimationFinisher* WinViewAnimationFinisher = nullptr;
  engine::GameObject* WinDiceObject = nullptr;
  engine::GameObject* WinDiceTextObject = nullptr;
  // lose
  engine::GameObject* LoseParent = nullptr;
  engine::Text* LoseTitle = nullptr;
  engine::Text* LoseDescription = nullptr;
  engine::Text* LoseCurrentScore = nullptr;
  engine::GameObject* WithAD = nullptr;
  engine::GameObject* WithoutAD = nullptr;
  engine::Button* ContinueButton = nullptr;
  engine::Button* TryAgainButton = nullptr;
  engine::Button* TryAgainButtonWithoutADs = nullptr;
  // both
  engine::Animator* EndLevelAnimator = nullptr;
  // offline
  ::OfflineIncomeView* OfflineIncomeView = nullptr;
  // location menu
  engine::GameObject* LocationMenuObject = nullptr;
  engine::Button* OpenLocationMenuButton = nullptr;
  engine::Button* OKLocationButton = nullptr;
  engine::Button* NextLocationButton = nullptr;
  engine::Button* PrevLocationButton = nullptr;
  SwipeElement* SwipeLocationElement = nullptr;
  // Its parent object is what shows or hides it.
  engine::Button* SelectLocationButton = nullptr;
  engine::GameObject* SelectedObject = nullptr;
  engine::Text* LocationName = nullptr;
  engine::Image* LocationImage = nullptr;
  engine::GameObject* LocationLocked = nullptr;
  engine::Text* LocationCurrentLevel = nullptr;
  engine::Text* LocationDescriptionLocked = nullptr;
  engine::Slider* LocationAchievementProgress = nullptr;
  engine::Text* LocationAchievementProgressText = nullptr;
  engine::GameObject* NewLocationNotificationInMenu = nullptr;
  // new-location popup
  engine::GameObject* NewAchievementParent = nullptr;
  engine::Text* NewAchievementNameText = nullptr;
  engine::Button* NewAchievementCloseButton = nullptr;
  engine::Button* SelectNewLocationbutton = nullptr;
  ::NewAchivementParticleSelector* NewAchivementParticleSelector = nullptr;
  // tutorial panel
  engine::GameObject* TutorialParentObject = nullptr;
  engine::GameObject* TapTutorial = nullptr;
  engine::Text* TutorialName = nullptr;
  engine::Text* TutoralDesc = nullptr;
  engine::GameObject* TutoralTimeParent = nullptr;
  engine::Text* TutoralTimeText = nullptr;
  engine::Button* TutoralOkButton = nullptr;
  engine::Text* TutorialOkText = nullptr;
  std::vector<engine::GameObject*> TutoralBuffObjects;    // by buff index: Buf1 first
  std::vector<engine::GameObject*> TutorialEnemyObjects;  // by enemy type
  engine::Image* TableTutorialImage = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> TableImages;  // by table kind - Destroyable
  std::shared_ptr<const engine::Sprite> SliderTableImage;  // the slider has no place among those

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
  void CloseSettings();
  void ToggleMusic();
  void ToggleSound();
  void TryAgain();
  void ContinueOffer();
  void WinBonusOffer();

  // A location picked in the new-location popup, applied at the next restart.
  void SetRestartLocation(int locationId) { _restartLocation = locationId; }
  const std::optional<int>& restartLocation() const { return _restartLocation; }
  const std::optional<OfflineIncome_Message>& offlineIncomeData() const { return _offlineIncomeData; }
  int unlockedLocationId() const { return _unlockedLocationId; }
  // The browsed position, shared by the location and customization menus.
  int currentSelectedElementInMenu() const { return _currentSelectedElementInMenu; }
  void SetCurrentSelectedElementInMenu(int position) { _currentSelectedElementInMenu = position; }
  int currentShowNewLocation() const { return _currentShowNewLocation; }
  std::size_t queuedAchievementPopups() const { return _unlockedAchievementAction.size(); }

  // IEventGame
  void LoadGame(const Payload& data) override;
  void LoadingProgress(const Payload& data) override;
  void LoadingFinish(const Payload& data) override;
  void ContinueGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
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
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void WireButtons();
  void ShowStrikeThroughLines();
  void ShowLevelNumbers(int current);
  void ResetHud();
  engine::Routine WinRoutine();
  engine::Routine LoseRoutine();
  engine::Routine CloseOfflineIncomeNextFrame();
  void CommitWinCrystals();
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
  std::vector<std::shared_ptr<const engine::Sprite>> _locationsImage;  // by location Id
  std::deque<std::function<void()>> _unlockedAchievementAction;
  std::function<void()> _achivementCloseCallback;
  int _currentShowNewLocation = -1;
  bool _winCrystalsPending = false;  // from the win until its crystals are in the balance

  friend class LocationMenu;
  friend class NewLocationPopup;
  friend class TutorialPanel;
  LocationMenu locationMenu_{*this};
  NewLocationPopup newLocationPopup_{*this};
  TutorialPanel tutorialPanel_{*this};

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/IADLoaded.h"
#include "core/events/ICollectOfflineIncome.h"
#include "core/events/IEventAnimationWin.h"
#include "core/events/IEventCharacterLevelUp.h"
#include "core/events/IEventFreeResourceAD.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventJumpScore.h"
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

namespace engine {
class Animation;
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class AnimationEventHandler;
class ButtonValue;
class MainMenuView;
class OfflineIncomeView;
class WinViewAnimationFinisher;
namespace Assets::Scripts::UI::Components {
class NextLocationSlider;
}

// Owns every screen: title and loading, main menu, settings, the heads-up display, win and
// lose, the advertisement blocker and the dimmer behind panels. It only listens to the bus and
// turns presses into events; all widgets come from the scene layout.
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
                             public ICollectOfflineIncome {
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

  void Dispose() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void WireButtons();
  void ShowStrikeThroughLines();
  void ShowLevelNumbers(int current);
  void ResetHud();
  engine::Routine WinRoutine();
  engine::Routine LoseRoutine();
  engine::Routine CloseOfflineIncomeNextFrame();
  void CommitWinCrystals();
  void ShowNextLocationProgress();
  void FinishWin();
  // The achievement popups arrive with their own panel; until then none is ever queued.
  bool ShowNextAchievementPopup(const std::function<void()>& onClose);
  std::string RandomTitle(const std::vector<std::string>& titles) const;
  float CurrentLevelProgress() const;

  std::vector<std::string> _loseTitleText;
  std::vector<std::string> _winTitleText;
  std::string currentScoreTemplate = "0";
  std::optional<int> _restartLocation;
  std::optional<OfflineIncome_Message> _offlineIncomeData;
  int _unlockedLocationId = -1;
  bool registered_ = false;
};

/*
 * Connects the game's flow to the event bus through one scene component. State shared by the whole
 * running game sits in RunState behind static accessors, so other code can ask for the score or
 * the tutorial stage without holding an instance. State tied to the scene, such as the title
 * screen object and the pending review request, lives in ordinary members. Awake resets the shared
 * part, Start reads the saved progress into it, and the event handlers change it from then on.
 */
#pragma once

#include "core/BusSubscription.h"
#include "core/GameFlags.h"
#include "core/GameSession.h"
#include "core/LogSystem.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventScore.h"
#include "core/events/IEventTutorialAllStageCompleted.h"
#include "core/events/IEventTutorialComplete.h"
#include "core/events/IEventTutorialFail.h"
#include "core/EventValue.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// Starts the game (tutorial or normal play), builds the title screen, keeps the game-wide flags
// and the best score, and reacts to the end of a run.
class GameManager : public engine::Component,
                    public GameFlags,
                    public IEventGame,
                    public IEventGameWin,
                    public IEventScore,
                    public IEventTutorialAllStageCompleted,
                    public IEventTutorialComplete,
                    public IEventTutorialFail {
 public:
  // Key of the stored best; under a changed key, bests saved earlier would no longer be found.
  static constexpr const char* _highScoreString = "HighScore";
  static constexpr int kTargetFrameRate = 30;
  static constexpr float kTitleShadowDistance = 5;
  static constexpr float kPlayShadowDistance = 40;
  // Subtracted from the y of the title object's position, in world units.
  static constexpr float kLoaderDrop = 4.25f;

  // Start copies this and DebugModeInspector into the global settings once; a later change here
  // has no effect by itself.
  LogSystem::LogImportance ShowLogsAbove = LogSystem::LogImportance::unimportant;
  bool DebugModeInspector = false;

  // One above the best jump count once ReadHighScore has run; 0 from Awake until then, unless a
  // save raises it first.
  static int HighScore() { return highScore_(); }
  static int CurrentLevelJumpScore() { return currentLevelJumpScore_(); }
  static int CurrentTutorialStageIndex() { return _currentTutorialStageIndex(); }
  // True while configured tutorial stages remain to be played.
  static bool IsTutorial();

  // The setter also sets the scene's render settings, which the front end's renderer reads.
  float shadowDistance() const { return shadowDistance_; }
  void SetShadowDistance(float distance);
  // Null while no title screen stands, which includes the time after LoadingFinish.
  engine::GameObject* loaderObject() const { return loaderObject_; }

  void Block(const Payload& data);
  void ADWatch(const Payload& data);
  // Empty because OnDestroy removes the title object and cancels the subscription.
  void Dispose() override {}

  void LoadGame(const Payload& data) override;
  void LoadingFinish(const Payload& data) override;
  void LoadingProgress(const Payload& data) override;
  void PauseGame(const Payload& data) override;
  void PlayGame(const Payload& data) override;
  void ContinueGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
  void GameProgress(const Payload& data) override;
  void PlayerWinGame(const Payload& data) override;
  void I_ScoreIncrease(const Payload& data) override;
  void AllTutorialStageCompleted(const Payload& data) override;
  void TutorialComplete(const Payload& data) override;
  void TutorialFail(const Payload& data) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartUpRoutine(bool rateUs);
  void StartNormalGame();
  void ReadHighScore();
  void SaveHighScore();
  void BuildTitleScreen();
  int TitleLine() const;
  void BuildLoader(int line);
  void AddDiceModels(engine::GameObject& morph);
  void DestroyLoader();
  static void SendLocationProgress(EventValue event);

  // The running game's scores and tutorial stage.
  struct RunState {
    int highScore_ = 0;
    int currentLevelJumpScore_ = 0;
    // A value at or above the number of configured stages means that none is left to play.
    int _currentTutorialStageIndex = 0;
  };
  static RunState& runState() { return GameSession::Get<RunState>(); }
  // These accessors return references, so the handlers assign through them, as in highScore_() =
  // 0.
  static int& highScore_() { return runState().highScore_; }
  static int& currentLevelJumpScore_() { return runState().currentLevelJumpScore_; }
  static int& _currentTutorialStageIndex() { return runState()._currentTutorialStageIndex; }

  // Not deleted by this class directly: DestroyLoader asks the scene to destroy it and clears the
  // pointer.
  engine::GameObject* loaderObject_ = nullptr;
  bool _showRateUs = false;
  // Holds the play value only until Start builds the title screen, which lowers it to
  // kTitleShadowDistance.
  float shadowDistance_ = kPlayShadowDistance;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

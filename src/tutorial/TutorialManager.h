#pragma once

#include <optional>
#include <vector>

#include "core/BusSubscription.h"
#include "core/EventValue.h"
#include "core/GameSession.h"
#include "core/events/IEventDestroy.h"
#include "core/events/IEventTutorialCheckPoint.h"
#include "core/events/IEventTutorialComplete.h"
#include "data/TutorialStageData.h"
#include "engine/scene/Component.h"

// Where a new player is in the tutorial: the stage being played, the next check point of that
// stage and the analytics step they make. Starts the saved stage, saves each finished one and
// announces the end of the tutorial after the last.
class TutorialManager : public engine::Component,
                        public IEventTutorialCheckPoint,
                        public IEventTutorialComplete,
                        public IEventDestroy {
 public:
  // The running game's place in the tutorial.
  struct State {
    int CurrentStage = 0;
    // None once the last stage is behind the player.
    std::optional<TutorialStageData> CurrentTutorialStageData;
    int CurrentCheckPoint = 0;
  };
  static State& state() { return GameSession::Get<State>(); }
  static int& CurrentStage() { return state().CurrentStage; }
  static std::optional<TutorialStageData>& CurrentTutorialStageData() { return state().CurrentTutorialStageData; }
  static int& CurrentCheckPoint() { return state().CurrentCheckPoint; }

  // The saved progress still has configured stages ahead of it.
  static bool IsTutorialNow();
  // The analytics step of check point `checkPoint` of `stage`: every check point of the stages
  // with a lower Id comes before it, and each stage adds one step of its own.
  static int StepNumber(const std::vector<TutorialStageData>& stages, const TutorialStageData& stage, int checkPoint);
  // The step of the current position; 0 when no stage is current.
  static int CurrentStepNumber();

  void NewCheckPointReached(const Payload& data) override;
  void TutorialComplete(const Payload& data) override;
  void GlobalDestroy(const Payload& data) override;
  void Dispose() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadStage(int stage);
  void SaveFinishedStage();
  static void MarkTutorialStarted();
  static void SendStep(EventValue event, int step);

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

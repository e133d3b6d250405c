/*
 * Moves the player through the tutorial: it picks up the saved stage at start, then reacts to
 * check point and stage events from the bus. The stage index, a copy of that stage's data and the
 * check point count sit in the session state, which the tutorial's level manager reads too, so
 * they are set before a stage start is emitted. Analytics steps are worked out from the same
 * state, which makes the order of counting and sending matter.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <cstddef>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/messages/EventAnalytics_Message.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

bool TutorialManager::IsTutorialNow() {
  // The saved number is the index of the next stage to play: with 3 stages configured, 0 to 2 mean
  // tutorial and 3 means done.
  return DataManager::PlayerData().TutorialStage < static_cast<int>(DataManager::BaseData().TutorialStageData.size());
}

int TutorialManager::StepNumber(const std::vector<TutorialStageData>& stages, const TutorialStageData& stage,
                                int checkPoint) {
  int before = 0;
  for (const TutorialStageData& other : stages) {
    if (other.Id < stage.Id) before += static_cast<int>(other.CheckPoint.size());
  }
  // With 2 check points in stage 0, that stage covers steps 0 to 2 and stage 1 begins at 2 + 0 + 1
  // = 3.
  return before + checkPoint + stage.Id;
}

int TutorialManager::CurrentStepNumber() {
  if (!CurrentTutorialStageData()) return 0;
  return StepNumber(DataManager::BaseData().TutorialStageData, *CurrentTutorialStageData(), CurrentCheckPoint());
}

void TutorialManager::Start() {
  subscription_.Subscribe(this);
  // A negative stage can only come from a damaged save: the tutorial starts over.
  CurrentStage() = std::max(0, DataManager::PlayerData().TutorialStage);
  if (CurrentStage() < static_cast<int>(DataManager::BaseData().TutorialStageData.size())) {
    LoadStage(CurrentStage());
    GEMP::Emit(EventType::Tutorial::StartTutorialStage);
  } else {
    CurrentTutorialStageData().reset();
    LogSystem::Log("TutorialManager: no tutorial stage is left to play", LogSystem::LogImportance::important,
                   LogSystem::NotificationType::Warning);
  }
  MarkTutorialStarted();
}

void TutorialManager::OnDestroy() { Dispose(); }

void TutorialManager::Dispose() {
  subscription_.Cancel();
}

void TutorialManager::MarkTutorialStarted() {
  AnalyticsDataObject& analytics = DataManager::AnalyticsData();
  if (analytics.TutorialStarted) return;
  analytics.TutorialStarted = true;
  DataManager::SaveAnalyticsData();
}

void TutorialManager::LoadStage(int stage) {
  // The index is not checked here: both callers compare it with the number of stages first, and
  // Start also rules out a negative one.
  CurrentTutorialStageData() = DataManager::BaseData().TutorialStageData[static_cast<std::size_t>(stage)];
  CurrentCheckPoint() = 0;
  SendStep(EventType::Analytics::StartTutorialStage, CurrentStepNumber());
}

void TutorialManager::SendStep(EventValue event, int step) {
  EventAnalytics_Message message;
  message.TutorialStage = step;
  GEMP::Emit(event, message);
}

void TutorialManager::NewCheckPointReached(const Payload&) {
  if (!CurrentTutorialStageData()) return;
  // Taken before the count goes up, so step + 1 is what CurrentStepNumber gives after the
  // increment.
  const int step = CurrentStepNumber();
  SendStep(EventType::Analytics::CompleteTutorialStage, step);
  SendStep(EventType::Analytics::StartTutorialStage, step + 1);
  ++CurrentCheckPoint();
}

// A stage finished after the last one is a stray event: nothing is left to count.
void TutorialManager::TutorialComplete(const Payload&) {
  if (!CurrentTutorialStageData()) return;
  ++CurrentStage();
  SaveFinishedStage();
  GEMP::Emit(EventType::Achievement::JumpScoreCalculated);
  // The stage data is still the finished stage's, although CurrentStage has moved on; after
  // LoadStage the step would be the next stage's.
  SendStep(EventType::Analytics::CompleteTutorialStage, CurrentStepNumber());
  if (CurrentStage() < static_cast<int>(DataManager::BaseData().TutorialStageData.size())) {
    LoadStage(CurrentStage());
    GEMP::Emit(EventType::Tutorial::StartTutorialStage);
    return;
  }
  // With no stage current, later check point and completion events return early.
  CurrentTutorialStageData().reset();
  GEMP::Emit(EventType::Tutorial::AllTutorialStageCompleted);
}

// Each finished stage also counts as a level won in the first location.
void TutorialManager::SaveFinishedStage() {
  PlayerPrefsDataObject& player = DataManager::PlayerData();
  player.TutorialStage = CurrentStage();
  if (!player.LocationProgress.empty()) ++player.LocationProgress.front().Progress;
  DataManager::SavePlayerData();
}

void TutorialManager::GlobalDestroy(const Payload&) {
  Dispose();
  scene().Destroy(&gameObject());
}

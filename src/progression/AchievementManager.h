#pragma once

#include <vector>

#include "core/AchievementType.h"
#include "core/BusSubscription.h"
#include "core/GameSession.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventJumpScore.h"
#include "core/events/IEventJumpScoreCalculated.h"
#include "core/events/IEventKillScore.h"
#include "core/events/IEventSelectNewCustomize.h"
#include "core/events/IEventSelectNewLocation.h"
#include "core/events/IEventTutorialAllStageCompleted.h"
#include "core/events/IEventTutorialStart.h"
#include "data/DiceCustomize.h"
#include "data/Location.h"
#include "engine/scene/Component.h"

struct PlayerPrefsDataObject;

// Counts jumps, kills and days played in a row, climbs the configured ladders, and derives from
// the reached steps which skins become available and which locations unlock. It also applies the
// player's choice of skin and location to the save.
class AchievementManager : public engine::Component,
                           public IEventJumpScore,
                           public IEventKillScore,
                           public IEventJumpScoreCalculated,
                           public IEventTutorialStart,
                           public IEventTutorialAllStageCompleted,
                           public IEventGame,
                           public IEventGameWin,
                           public IEventSelectNewCustomize,
                           public IEventSelectNewLocation {
 public:
  // The current run's counts.
  static int CurrentJumpScore() { return state().currentJumpScore_; }
  static int CurrentKillScore() { return state().currentKillScore_; }
  static int TotalJumpScore();

  // The configured skins in menu order, and their split as of the last check: available (owned or
  // requirements met) and locked, each in configuration order with later arrivals at the end.
  static const std::vector<::DiceCustomize>& DiceCustomize();
  static const std::vector<::DiceCustomize>& UnlockedDiceCustomize() { return state().unlockedDiceCustomize_; }
  static const std::vector<::DiceCustomize>& LockedDiceCustomize() { return state().lockedDiceCustomize_; }
  // The configured locations with Unlocked as the last check found it, and their split.
  static const std::vector<Location>& Locations() { return state().locations_; }
  static const std::vector<Location>& UnlockedLocations() { return state().unlockedLocations_; }
  static const std::vector<Location>& LockedLocations() { return state().lockedLocations_; }

  // Met when every requirement's ladder has passed the named step.
  static bool SkinRequirementsMet(const ::DiceCustomize& skin);
  // Met when the player has arrived at the named level of every required location; writes the
  // answer into the location's Unlocked flag.
  static bool LocationRequirementsMet(Location& location);

  // Grants at most one step of the type's ladder when its compared score has reached it.
  void CheckAchieveForNextLevel(AchievementType type);
  // Keeps the run's counts as the best runs when they beat them.
  void CheckCurrentScoreForNewRecord();

  void AddJumpScore(const Payload& data) override;
  void AddKillScore(const Payload& data) override;
  void JumpScoreCalculated(const Payload& data) override;
  void StartTutorialStage(const Payload& data) override;
  void AllTutorialStageCompleted(const Payload& data) override;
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
  void SelectNewCustomize(const Payload& data) override;
  void SelectNewLocation(const Payload& data) override;

  void Dispose() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static PlayerPrefsDataObject& player();
  static int& LevelOf(AchievementType type);
  static int& ScoreOf(AchievementType type);
  static int ComparedScore(AchievementType type);

  void SplitSkins();
  void SplitLocations();
  void CountDaysInRow();
  void AddRunJumpsToTotal();
  void CheckSkinsAvailability();
  void CheckLocationsUnlock();
  static void Save();

  // The running game's scores and the skins and locations split by whether they are open.
  struct State {
    int currentJumpScore_ = 0;
    int currentKillScore_ = 0;
    std::vector<::DiceCustomize> unlockedDiceCustomize_;
    std::vector<::DiceCustomize> lockedDiceCustomize_;
    std::vector<Location> locations_;
    std::vector<Location> unlockedLocations_;
    std::vector<Location> lockedLocations_;
  };
  static State& state() { return GameSession::Get<State>(); }
  static int& currentJumpScore_() { return state().currentJumpScore_; }
  static int& currentKillScore_() { return state().currentKillScore_; }
  static std::vector<::DiceCustomize>& unlockedDiceCustomize_() { return state().unlockedDiceCustomize_; }
  static std::vector<::DiceCustomize>& lockedDiceCustomize_() { return state().lockedDiceCustomize_; }
  static std::vector<Location>& locations_() { return state().locations_; }
  static std::vector<Location>& unlockedLocations_() { return state().unlockedLocations_; }
  static std::vector<Location>& lockedLocations_() { return state().lockedLocations_; }

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

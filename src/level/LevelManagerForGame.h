#pragma once

#include <optional>

#include "core/events/IEventGame.h"
#include "core/events/IEventGameWin.h"
#include "core/events/IEventLevel.h"
#include "core/events/IEventPlayer.h"
#include "core/events/IEventSelectNewLocation.h"
#include "level/LevelManager.h"

// The level manager of normal play: builds a level on load and on try-again, slides the window of
// lines forward as the player climbs, and counts the levels played in each location.
class LevelManagerForGame : public LevelManager,
                            public IEventGame,
                            public IEventLevel,
                            public IEventPlayer,
                            public IEventSelectNewLocation,
                            public IEventGameWin {
 public:
  static constexpr float kWaterLeap = 2 * _waterObjectSize;
  static constexpr float kSceneryLeap = _backgroundObjectsCount * _waterObjectSize;

  bool levelComplete() const { return _levelComplete; }

  void LoadGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void PlayerWinGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
  void OccupyCell(const Payload& data) override;
  void SelectNewLocation(const Payload& data) override;
  void DeOccupyCell(const Payload& data) override { LevelManager::DeOccupyCell(data); }
  void SetDestroyTableTimer(const Payload& data) override { LevelManager::SetDestroyTableTimer(data); }
  void BuffReceive(const Payload& data) override { LevelManager::BuffReceive(data); }
  void ItemConsumed(const Payload& data) override { LevelManager::ItemConsumed(data); }
  void GenerateLine(const Payload&) override {}
  void LoadingFinish(const Payload&) override {}
  void PlayGame(const Payload&) override {}
  void ContinueGame(const Payload& data) override;
  void GameProgress(const Payload&) override {}
  void LoadingProgress(const Payload&) override {}
  void PauseGame(const Payload&) override {}
  void Dispose() override { LevelManager::Dispose(); }

  // One line further: recycles the oldest line ahead while the level still grows, and moves the
  // water, scenery and fog along.
  void MoveLineForward();

 protected:
  IEventBase& Listener() override { return *this; }

 private:
  void BuildLevel();
  void ResetLevelToStart();
  void MoveWaterAndBackgroundToStartPosition();
  void SetWindowsToStart();
  void RecycleOldestLine();
  void LeapWaterAndScenery();
  void CountLostBonusLevel();
  void AdvanceLevelSetCounter(int locationIndex);

  bool _levelComplete = false;
  // Where a bonus level was lost, until the restart counts it.
  std::optional<int> _lostBonusLevelLocation;
};

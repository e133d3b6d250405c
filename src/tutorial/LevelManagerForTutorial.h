#pragma once

#include "core/events/IEventDestroy.h"
#include "core/events/IEventLevel.h"
#include "core/events/IEventPlayer.h"
#include "core/events/IEventTutorialComplete.h"
#include "core/events/IEventTutorialFail.h"
#include "core/events/IEventTutorialStart.h"
#include "level/LevelManager.h"

// The level manager of the tutorial: every stage is a fixed layout, built and shown whole, so
// the window never slides. After a failed attempt the tables since the last check point stand
// again, except the coins and level bonuses already taken.
class LevelManagerForTutorial : public LevelManager,
                                public IEventTutorialStart,
                                public IEventLevel,
                                public IEventPlayer,
                                public IEventTutorialComplete,
                                public IEventDestroy,
                                public IEventTutorialFail {
 public:
  void StartTutorialStage(const Payload& data) override;
  void TutorialFail(const Payload& data) override;
  void GlobalDestroy(const Payload& data) override { LevelManager::Destroy(data); }
  void OccupyCell(const Payload& data) override { LevelManager::OccupyCell(data); }
  void DeOccupyCell(const Payload& data) override { LevelManager::DeOccupyCell(data); }
  void SetDestroyTableTimer(const Payload& data) override { LevelManager::SetDestroyTableTimer(data); }
  void BuffReceive(const Payload& data) override { LevelManager::BuffReceive(data); }
  void ItemConsumed(const Payload& data) override { LevelManager::ItemConsumed(data); }
  void GenerateLine(const Payload&) override {}
  void TutorialComplete(const Payload&) override {}
  void Dispose() override { LevelManager::Dispose(); }

  // The first line a failed attempt restores: the one after the last check point reached, or the
  // player's start line before any.
  static int FirstLineToRestore();

 protected:
  IEventBase& Listener() override { return *this; }

 private:
  void BuildStage(int stage);
  void RestoreCell(LevelCell& cell);
};

#pragma once

#include <cstddef>
#include <memory>

#include "characters/CharacterManager.h"
#include "core/events/IEventDestroy.h"
#include "core/events/IEventInput.h"
#include "core/events/IEventSelectNewCustomize.h"
#include "core/events/IEventTableDestroyed.h"
#include "core/events/IEventTutorialAllStageCompleted.h"
#include "core/events/IEventTutorialComplete.h"
#include "core/events/IEventTutorialStart.h"
#include "data/TutorialStageData.h"
#include "engine/routine/Routine.h"

class LevelCell;

// The character manager of the tutorial: places the player and the scripted bots of each stage,
// reports the check points in their order and the end of the stage, wakes each bot when the
// player reaches its line, and brings a lost player back at the last check point.
class CharacterManagerForTutorial : public CharacterManager,
                                    public IEventInput,
                                    public IEventTableDestroyed,
                                    public IEventTutorialStart,
                                    public IEventTutorialComplete,
                                    public IEventTutorialAllStageCompleted,
                                    public IEventDestroy,
                                    public IEventSelectNewCustomize {
 public:
  static constexpr float kReviveDelay = 0.5f;

  void Left(const Payload& data) override { CharacterManager::Left(data); }
  void Forward(const Payload& data) override { CharacterManager::Forward(data); }
  void Right(const Payload& data) override { CharacterManager::Right(data); }
  void TableDestroyed(const Payload& data) override { CharacterManager::TableDestroyed(data); }
  void StartTutorialStage(const Payload& data) override;
  void TutorialComplete(const Payload& data) override;
  void AllTutorialStageCompleted(const Payload& data) override;
  void GlobalDestroy(const Payload& data) override;
  void SelectNewCustomize(const Payload& data) override;
  // Reached through each of the interfaces; all end the one subscription.
  void Dispose() override { CharacterManager::Dispose(); }

  void CreatePlayer(const Payload& data);
  // The payload is the bot's die id: its index in the stage's bots plus one.
  void CreateBot(const Payload& data);
  static int BotCharacterId(std::size_t botIndex);
  void CreateCharacter(int id, bool enableBotAI);
  std::shared_ptr<LevelCell> GetLevelCellForPlayer() const;
  std::shared_ptr<LevelCell> GetLevelCellForBot() const;

  void ComplitingMove(int characterId, engine::Vector2Int newCellId) override;
  void KillPlayer() override;

  const TutorialStageData& currentTutorialStage() const { return _currentTutorialStage; }
  int currentCheckPoint() const { return _currentCheckPoint; }

 protected:
  IEventBase& Listener() override { return *this; }

 private:
  static std::shared_ptr<LevelCell> StoredCell(engine::Vector2Int id);
  void ForgetRoutines();
  void RemoveFromTable(int id);
  void DestroyControllersOf(int id);
  void CreateBotController(int id, engine::Vector2Int startCell);
  const BotTutorialPath& BotRecord(int characterId) const;
  bool ReportCheckPoint(int line);
  void FinishStage();
  void WakeBots(int line);
  void TakeCoin(Character& player, const std::shared_ptr<LevelCell>& cell);
  engine::Routine ReviveWithDelay();

  TutorialStageData _currentTutorialStage;
  int _botIndex = 0;
  int _currentCheckPoint = 0;
};

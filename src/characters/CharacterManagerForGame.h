#pragma once

#include "characters/CharacterManager.h"
#include "characters/IdleObjects.h"
#include "core/events/IEventCharacterManager.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventInput.h"
#include "core/events/IEventSelectNewCustomize.h"
#include "core/events/IEventTableDestroyed.h"

struct Bot;
class LevelCell;

// The character manager of normal play: creates the player and the bots, keeps bots around the
// player as it climbs, decides the win at the finish line and reports the loss.
class CharacterManagerForGame : public CharacterManager,
                                public IEventInput,
                                public IEventTableDestroyed,
                                public IEventCharacterManager,
                                public IEventGame,
                                public IEventSelectNewCustomize {
 public:
  void Left(const Payload& data) override { CharacterManager::Left(data); }
  void Forward(const Payload& data) override { CharacterManager::Forward(data); }
  void Right(const Payload& data) override { CharacterManager::Right(data); }
  void TableDestroyed(const Payload& data) override { CharacterManager::TableDestroyed(data); }
  void RemoveAllBots(const Payload& data) override { CharacterManager::RemoveAllBots(data); }
  void PauseGame(const Payload& data) override { CharacterManager::PauseGame(data); }
  void PlayGame(const Payload& data) override { CharacterManager::PlayGame(data); }
  void ContinueGame(const Payload& data) override { CharacterManager::ContinueGame(data); }
  void CreatePlayer(const Payload& data) override;
  void CreateBot(const Payload& data) override;
  void RemoveCharacter(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void SelectNewCustomize(const Payload& data) override;
  void LoadGame(const Payload&) override {}
  void LoadingFinish(const Payload&) override {}
  void LoadingProgress(const Payload&) override {}
  void PlayerLoseGame(const Payload&) override {}
  void GameProgress(const Payload&) override {}
  void Dispose() override { CharacterManager::Dispose(); }

  void CreateCharacter(int id, bool enableBotAI);
  std::shared_ptr<LevelCell> GetLevelCellForPlayer() const;
  std::shared_ptr<LevelCell> GetLevelCellForBot() const;
  // The record a draw of 0 ... 99 chooses; the last record when the chances fall short.
  static const Bot* ChooseBotType(const std::vector<Bot>& bots, int draw);
  static int BotLevel(float playerPoints, const Bot& bot);

  void ComplitingMove(int characterId, engine::Vector2Int newCellId) override;
  void KillCharacter(int characterId) override;
  void KillPlayer() override;
  void KillBot(int characterId) override;

 protected:
  IEventBase& Listener() override { return *this; }
  bool LandingEndsRun(const Character& character) const override;

 private:
  void TopUpBots(const Character& player);
  void CreateBotController(int id, engine::Vector2Int startCell, bool enableBotAI, const Bot& kind);
  bool BotsMayStillCome() const;
  void DestroyController(int characterId);
  // A die from the idle ones made new again, or one from the template; null when there is none.
  Character* TakeDie();
  engine::GameObject* TakeController();

  IdleObjects _idleDice;
  IdleObjects _idleControllers;
  // Bots come and go all through a level; the list keeps its room between spawns.
  mutable std::vector<std::shared_ptr<LevelCell>> botSpawnCandidates_;
};

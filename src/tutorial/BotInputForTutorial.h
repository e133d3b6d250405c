#pragma once

#include <cstdint>
#include <deque>

#include "core/BusSubscription.h"
#include "core/events/IEventBotAI.h"
#include "core/events/IEventCharacterRemove.h"
#include "core/events/IEventGame.h"
#include "data/BotTutorialPath.h"
#include "engine/math/Vector2Int.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// Drives one scripted tutorial bot: once the character manager declares it ready it walks its
// route one command at a time, at the stage's pace, and stays put when the route runs out.
class BotInputForTutorial : public engine::Component,
                            public IEventCharacterRemove,
                            public IEventBotAI,
                            public IEventGame {
 public:
  enum class Command { Left, Right, Forward, Stay };

  // The route's first cell is where the bot stands, so it is not a step. The bot waits to be
  // woken.
  void PrepareBotAndOccupyStartPosition(const BotTutorialPath& bot, engine::Vector2Int position);
  void SetCharacterId(int id) { _charcterId = id; }

  // Takes the next step off the route and moves _currentPosition there; Stay once it is empty.
  Command NextCommand();

  int characterId() const { return _charcterId; }
  bool readyToJump() const { return _readyToJump; }
  engine::Vector2Int currentPosition() const { return _currentPosition; }
  const std::deque<engine::Vector2Int>& path() const { return _path; }
  const BotTutorialPath& info() const { return _info; }

  void Remove(const Payload& data) override;
  void ReadyToJump(const Payload& data) override;
  void NextTable(const Payload&) override {}
  void EnableAI(const Payload&) override {}
  void LoadGame(const Payload&) override {}
  void LoadingFinish(const Payload&) override {}
  void LoadingProgress(const Payload&) override {}
  void PauseGame(const Payload&) override {}
  void PlayGame(const Payload&) override {}
  void ContinueGame(const Payload&) override {}
  void TryAgainGame(const Payload&) override {}
  void PlayerLoseGame(const Payload&) override {}
  void GameProgress(const Payload&) override {}
  void Dispose() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Commands();
  void Send(Command command) const;
  float DelayAfterMove() const;

  std::int32_t _charcterId = 0;
  bool _readyToJump = false;
  std::deque<engine::Vector2Int> _path;
  engine::Vector2Int _currentPosition;
  BotTutorialPath _info;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

#pragma once

#include <cstdint>

#include "characters/BotController.h"
#include "core/BusSubscription.h"
#include "core/events/IEventBotAI.h"
#include "core/events/IEventCharacterRemove.h"
#include "core/events/IEventGame.h"
#include "data/Bot.h"
#include "engine/math/Vector2Int.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "input/BotAI.h"
#include "level/LevelCell.h"

// Drives one bot die in normal play: picks a target by the bot's kind (run ahead, catch up with
// the player, or stalk it), asks the path finder for a route and sends the character manager
// the player's own move commands, one per jump, a random latency apart. It also asks for its
// bot's removal once the bot drops out of the level window or reaches the finish.
class BotInput : public engine::Component,
                 public BotController,
                 public IEventCharacterRemove,
                 public IEventBotAI,
                 public IEventGame {
 public:
  enum class Command { Left, Right, Forward, Stay };

  static constexpr float kNotReadyPoll = 0.05f;
  static constexpr float kEmptyRoutePoll = 1;

  void PrepareBotAndOccupyStartPosition(const Bot& bot, engine::Vector2Int position) override;
  void SetCharacterId(int id) override { _charcterId = id; }
  void SetControllerEnabled(bool enabled) override { _isEnable = enabled; }
  void ReturnTo(IdleObjects* idle) override { _idle = idle; }
  bool GoIdle() override;

  // The cell the next route should lead to; (0, 0) when none fits, which plans nothing.
  engine::Vector2Int ChooseTarget() const;
  // Replans _path from _currentPosition, reusing its storage.
  void GetPath();
  // Takes the next step off the route and moves _currentPosition there at once.
  Command GetMoveDirection();

  int characterId() const { return _charcterId; }
  int ControlledCharacterId() const override { return _charcterId; }
  bool readyToJump() const { return _readyToJump; }
  bool isEnable() const { return _isEnable; }
  const Bot& botType() const { return _botType; }
  const BotAI::Route& path() const { return _path; }
  engine::Vector2Int currentPosition() const { return _currentPosition; }

  void Dispose() override;
  // On the bus and answering it: from its start until it leaves play.
  bool listening() const { return _listening; }

  void Remove(const Payload& data) override;
  void NextTable(const Payload& data) override;
  void ReadyToJump(const Payload& data) override;
  void EnableAI(const Payload& data) override;
  void LoadGame(const Payload& data) override;
  void LoadingFinish(const Payload& data) override;
  void LoadingProgress(const Payload& data) override;
  void PauseGame(const Payload& data) override;
  void PlayGame(const Payload& data) override;
  void ContinueGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
  void GameProgress(const Payload& data) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Decide();
  void EmitCommand(Command command) const;
  void AskForRemoval() const;
  void Leave();
  bool StalksThePlayer() const;
  engine::Vector2Int RunAheadTarget() const;
  engine::Vector2Int CatchUpTarget() const;
  engine::Vector2Int StalkTarget(engine::Vector2Int player) const;
  const LevelLine* Line(int line) const;
  static int LineWidth(const LevelLine& line);

  std::int32_t _charcterId = 0;
  bool _readyToJump = false;
  bool _isEnable = false;
  Bot _botType;
  BotAI::Route _path;
  engine::Vector2Int _currentPosition;
  const LevelMap* _globalLevel = nullptr;
  std::int32_t _forwardMoveDistance = 5;
  std::int32_t _maxDistanceBetweenBotAndPlayerToStalk = 5;
  engine::RoutineHandle _decision;
  IdleObjects* _idle = nullptr;
  // An idle controller stays on the bus, deaf, so dealing it again costs no subscription; it
  // hears again from its next start, as a new one would from its first.
  bool _listening = false;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

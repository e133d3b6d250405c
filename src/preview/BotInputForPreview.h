#pragma once

#include <cstdint>

#include "core/BusSubscription.h"
#include "core/events/IEventBotAI.h"
#include "core/events/IEventCharacterRemove.h"
#include "engine/math/Vector2Int.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "input/BotAI.h"
#include "level/LevelCell.h"

// Drives one die of the location menu's preview: runs for the far end of the preview field and
// sends its moves as preview input, which only the preview's character manager obeys. It waits
// for its die to land between moves, and after a second without that signal carries on by itself.
class BotInputForPreview : public engine::Component, public IEventCharacterRemove, public IEventBotAI {
 public:
  enum class Command { Left, Right, Forward, Stay };

  static constexpr float kNotReadyPoll = 0.05f;
  static constexpr float kReadinessTimeout = 1;
  static constexpr float kEmptyRoutePoll = 1;
  static constexpr float kMinJumpLatency = 0.2f;
  static constexpr float kMaxJumpLatency = 1;

  // Starts the command routine from that cell with an empty route.
  void PrepareBotAndOccupyStartPosition(engine::Vector2Int position);
  void SetCharacterId(int id) { _charcterId = id; }
  void SetControllerEnabled(bool enabled) { _isEnable = enabled; }

  // Replans _path toward the first plain-or-buff table of the line _forwardMoveDistance ahead,
  // or of the last line; empty when that line has none.
  void GetPath();
  // Takes the next step off the route and moves _currentPosition there at once.
  Command GetMoveDirection();

  int characterId() const { return _charcterId; }
  bool readyToJump() const { return _readyToJump; }
  bool isEnable() const { return _isEnable; }
  float readyToJumpTimer() const { return _readyToJumpTimer; }
  const BotAI::Route& path() const { return _path; }
  engine::Vector2Int currentPosition() const { return _currentPosition; }

  void Remove(const Payload& data) override;
  void NextTable(const Payload& data) override;
  void ReadyToJump(const Payload& data) override;
  void EnableAI(const Payload& data) override;
  void Dispose() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Steer();
  void WaitedForReadiness();
  engine::Vector2Int TargetOn(int line) const;
  void EmitCommand(Command command) const;

  std::int32_t _charcterId = 0;
  bool _readyToJump = false;
  bool _isEnable = false;
  BotAI::Route _path;
  engine::Vector2Int _currentPosition;
  const LevelMap* _globalLevel = nullptr;
  float _readyToJumpTimer = 0;
  std::int32_t _forwardMoveDistance = 100;
  engine::RoutineHandle _steering;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

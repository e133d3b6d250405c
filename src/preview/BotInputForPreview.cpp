/*
 * Plans one preview die's moves and sends them as events carrying its character id. A routine
 * waits until the die is ready, the bot is enabled and the preview is playing, then finds a route
 * if it has none and emits one step of it. Bus messages change the same state from outside: they
 * set readiness, correct the position, switch the bot on or off, or destroy it. Awake must have
 * stored the level pointer before a route is planned.
 */
#include "preview/BotInputForPreview.h"

#include <algorithm>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/messages/BotJumpInfo.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "preview/CharacterManagerForPreview.h"

void BotInputForPreview::Awake() { _globalLevel = &LevelManager::Level(); }

void BotInputForPreview::Start() { subscription_.Subscribe(this); }

void BotInputForPreview::OnDestroy() { Dispose(); }

void BotInputForPreview::Dispose() {
  StopAllRoutines();
  subscription_.Cancel();
}

void BotInputForPreview::PrepareBotAndOccupyStartPosition(engine::Vector2Int position) {
  _currentPosition = position;
  _path.clear();
  // Without this stop, a second call would leave two loops emitting moves for the same die.
  if (_steering) StopRoutine(_steering);
  _steering = StartRoutine(Steer());
}

// Kinds Simple ... Buf4: the route finder keeps the bot out of the water on the way.
engine::Vector2Int BotInputForPreview::TargetOn(int line) const {
  const auto found = _globalLevel->find(line);
  if (found == _globalLevel->end()) return {};
  const LevelLine& cells = found->second;
  // The smaller of the configured width and the row's real length bounds the scan, so a short row
  // is not read past its end.
  const int width = std::min(DataManager::CurrentLevelData().ElementsInLine, static_cast<int>(cells.size()));
  for (int i = 0; i < width; ++i) {
    const int kind = static_cast<int>(cells[static_cast<std::size_t>(i)]->TableType);
    // This is a test on enum order, so a kind inserted between Simple and Buf4 would become a
    // target too.
    if (kind >= static_cast<int>(TableType::Simple) && kind <= static_cast<int>(TableType::Buf4)) return {line, i};
  }
  return {};
}

void BotInputForPreview::GetPath() {
  const int line = std::min(_currentPosition.x + _forwardMoveDistance, LevelManager::MaxIndexInLevel());
  BotAI::FindPath(_currentPosition, TargetOn(line), _path);
}

BotInputForPreview::Command BotInputForPreview::GetMoveDirection() {
  if (_path.empty()) return Command::Stay;
  // The route is stored in reverse, with the next step at the back. A step from column 2 to column
  // 1 gives Left, and an unchanged column gives Forward.
  const engine::Vector2Int next = _path.back();
  _path.pop_back();
  const int previousIndex = _currentPosition.y;
  _currentPosition = next;
  if (next.y < previousIndex) return Command::Left;
  if (next.y > previousIndex) return Command::Right;
  return Command::Forward;
}

void BotInputForPreview::EmitCommand(Command command) const {
  switch (command) {
    case Command::Left: GEMP::Emit(EventType::InputPreview::Left, _charcterId); break;
    case Command::Right: GEMP::Emit(EventType::InputPreview::Right, _charcterId); break;
    case Command::Forward: GEMP::Emit(EventType::InputPreview::Forward, _charcterId); break;
    case Command::Stay: GEMP::Emit(EventType::InputPreview::Stay, _charcterId); break;
  }
}

// A die on the last row leaves; one whose landing never reported gets going again after a second.
void BotInputForPreview::WaitedForReadiness() {
  if (_currentPosition.x >= LevelManager::FinishLine()) {
    GEMP::Emit(EventType::CharacterManager::RemoveCharacter, _charcterId);
    LogSystem::Log("DESTROY BOT!!!!!", LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  } else if (_readyToJumpTimer >= kReadinessTimeout) {
    _readyToJump = true;
    _readyToJumpTimer = 0;
  } else {
    _readyToJumpTimer += time().deltaTime;
  }
}

engine::Routine BotInputForPreview::Steer() {
  while (true) {
    if (!_readyToJump) {
      co_await engine::WaitForSeconds{kNotReadyPoll};
      WaitedForReadiness();
      continue;
    }
    if (!_isEnable || !CharacterManagerForPreview::PreviewPlaying()) {
      co_await engine::WaitForSeconds{engine::Random::Range(kMinJumpLatency, kMaxJumpLatency)};
      continue;
    }
    if (_path.empty()) GetPath();
    // Replans once per poll until a route appears. If the bot's line is below the level's lowest
    // index the loop ends with the route still empty, and GetMoveDirection then answers Stay.
    while (_path.empty() && _currentPosition.x >= LevelManager::MinIndexInLevel()) {
      co_await engine::WaitForSeconds{kEmptyRoutePoll};
      GetPath();
    }
    EmitCommand(GetMoveDirection());
    co_await engine::WaitForSeconds{engine::Random::Range(kMinJumpLatency, kMaxJumpLatency)};
  }
}

void BotInputForPreview::Remove(const Payload& data) {
  if (!data.Is<int>()) return;
  const int id = data.As<int>();
  // An id of 0 addresses whichever bot receives the message.
  if (id != _charcterId && id != 0) return;
  scene().Destroy(&gameObject());  // its routine ends with it
}

void BotInputForPreview::NextTable(const Payload& data) {
  if (!data.Is<Payload::CellAndCharacter>()) return;
  const auto [cell, characterId] = data.As<Payload::CellAndCharacter>();
  if (characterId != _charcterId) return;
  _currentPosition = cell;
  // The old route began from the position assumed when the move was sent, so it is dropped and
  // planned again from the reported cell.
  _path.clear();
  GetPath();
}

void BotInputForPreview::ReadyToJump(const Payload& data) {
  const BotJumpInfo* info = data.Record<BotJumpInfo>();
  if (!info || info->BotId != _charcterId) return;
  // Only this message can clear the flag. Until it arrives after a move, the random latency in
  // Steer is all that spaces the commands.
  _readyToJump = info->IsReadyToJump;
}

void BotInputForPreview::EnableAI(const Payload& data) {
  if (data.Is<bool>()) _isEnable = data.As<bool>();
}

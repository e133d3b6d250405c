/*
 * Plays a bot's scripted route as input events on the bus. Preparing the bot loads the route and
 * restarts a routine that idles until a ReadyToJump message carrying this bot's id arrives; it
 * then sends a command, waits and repeats.
 */
#include "tutorial/BotInputForTutorial.h"

#include "core/GEMP.h"
#include "core/GameFlags.h"
#include "core/messages/BotJumpInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void BotInputForTutorial::Start() {
  subscription_.Subscribe(this);
}

void BotInputForTutorial::OnDestroy() { Dispose(); }

void BotInputForTutorial::Dispose() {
  StopAllRoutines();
  subscription_.Cancel();
}

void BotInputForTutorial::PrepareBotAndOccupyStartPosition(const BotTutorialPath& bot, engine::Vector2Int position) {
  _info = bot;
  _currentPosition = position;
  _path.assign(bot.Path.begin(), bot.Path.end());
  if (!_path.empty()) _path.pop_front();
  _readyToJump = false;
  // Stopping first keeps a second call from leaving two loops that both take steps off _path.
  StopAllRoutines();
  StartRoutine(Commands());
}

// The direction comes from y alone: from (3, 2), a step to (4, 1) is Left, to (4, 3) Right and to
// (4, 2) Forward.
BotInputForTutorial::Command BotInputForTutorial::NextCommand() {
  if (_path.empty()) return Command::Stay;
  const engine::Vector2Int next = _path.front();
  _path.pop_front();
  const int previousIndex = _currentPosition.y;
  _currentPosition = next;
  if (next.y < previousIndex) return Command::Left;
  if (next.y > previousIndex) return Command::Right;
  return Command::Forward;
}

// A route without a delay moves on every frame.
float BotInputForTutorial::DelayAfterMove() const {
  return _info.DelayAfterMove.empty() ? 0.0f : _info.DelayAfterMove.front();
}

// The loop does not end with the route; it goes on sending Stay at the same pace until stopped.
engine::Routine BotInputForTutorial::Commands() {
  while (true) {
    if (!_readyToJump || GameFlags::GamePaused()) {
      co_await engine::NextFrame{};
      continue;
    }
    Send(NextCommand());
    co_await engine::WaitForSeconds{DelayAfterMove()};
  }
}

void BotInputForTutorial::Send(Command command) const {
  switch (command) {
    case Command::Left: GEMP::Emit(EventType::Input::Left, _charcterId); break;
    case Command::Right: GEMP::Emit(EventType::Input::Right, _charcterId); break;
    case Command::Forward: GEMP::Emit(EventType::Input::Forward, _charcterId); break;
    case Command::Stay: GEMP::Emit(EventType::Input::Stay, _charcterId); break;
  }
}

// A message with IsReadyToJump false puts the bot back to waiting, with its remaining route kept.
void BotInputForTutorial::ReadyToJump(const Payload& data) {
  const BotJumpInfo* info = data.Record<BotJumpInfo>();
  if (info && info->BotId == _charcterId) _readyToJump = info->IsReadyToJump;
}

void BotInputForTutorial::Remove(const Payload& data) {
  if (data.Is<int>() && data.As<int>() == _charcterId) scene().Destroy(&gameObject());
}

/*
 * Steers one bot by turning planned routes into the input commands a character receives. The
 * Decide routine loops: it waits until the bot may jump, fills the route when needed, emits one
 * command and pauses for a random latency. Bus handlers run beside it and change the state it
 * reads: the cell, the readiness and the enabled flag. Events about a single character are matched
 * by id, and _listening silences the handlers when the bot is idle or disposed.
 */
#include "input/BotInput.h"

#include <algorithm>
#include <cstdlib>

#include "characters/CharacterManager.h"
#include "characters/IdleObjects.h"
#include "core/GEMP.h"
#include "core/GameFlags.h"
#include "core/LogSystem.h"
#include "core/messages/BotJumpInfo.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"

// Line reads through this pointer without a check, so Awake must run before any planning.
void BotInput::Awake() { _globalLevel = &LevelManager::Level(); }

void BotInput::Start() {
  subscription_.Subscribe(this);
  _listening = true;
  // Starts as ready, so the first decision need not wait for a landing report.
  _readyToJump = true;
}

void BotInput::OnDestroy() {
  if (_idle) _idle->Forget(gameObject());
  Dispose();
}

void BotInput::Dispose() {
  StopAllRoutines();
  subscription_.Cancel();
  // The handlers test this flag first, so a late or direct call changes nothing.
  _listening = false;
}

// Back to the idle controllers with what a new one has before its start: no bot, not ready.
bool BotInput::GoIdle() {
  // Without an idle store the caller has to destroy the object instead, as Leave does.
  if (!_idle) return false;
  StopAllRoutines();
  _decision = {};
  // The subscription is not cancelled here, so this flag is what keeps an idle bot from reacting
  // to events.
  _listening = false;
  _readyToJump = false;
  _isEnable = false;
  _charcterId = 0;
  _path.clear();
  _idle->Give(gameObject());
  return true;
}

void BotInput::Leave() {
  if (!GoIdle()) scene().Destroy(&gameObject());  // its routine ends with it
}

void BotInput::PrepareBotAndOccupyStartPosition(const Bot& bot, engine::Vector2Int position) {
  _botType = bot;
  _currentPosition = position;
  _path.clear();
  // Stops the earlier loop first; two running at once would both pop cells from _path and jump
  // twice as often.
  if (_decision) StopRoutine(_decision);
  _decision = StartRoutine(Decide());
}

const LevelLine* BotInput::Line(int line) const {
  const auto found = _globalLevel->find(line);
  return found == _globalLevel->end() ? nullptr : &found->second;
}

// The level's own width, but never past the cells the line holds.
int BotInput::LineWidth(const LevelLine& line) {
  const int configured = DataManager::CurrentLevelData().ElementsInLine;
  // The smaller of the two is used because the callers index the line up to this width.
  return std::min(configured, static_cast<int>(line.size()));
}

// Kinds below Money, Empty included: a far target only sets the direction, the route finder
// keeps the bot out of the water.
engine::Vector2Int BotInput::RunAheadTarget() const {
  const int target = std::min(_currentPosition.x + _forwardMoveDistance, LevelManager::MaxIndexInLevel());
  const LevelLine* line = Line(target);
  if (!line) return {};
  for (int i = 0; i < LineWidth(*line); ++i) {
    // The search runs from column 0 up, so the lowest matching column wins.
    if (static_cast<int>((*line)[i]->TableType) < static_cast<int>(TableType::Money)) return {target, i};
  }
  return {};
}

engine::Vector2Int BotInput::CatchUpTarget() const {
  const int target = _currentPosition.x + _forwardMoveDistance;
  const LevelLine* line = Line(target);
  // The target line is not clamped here; if it is not stored, a default cell is returned, as when
  // no plain table is found.
  if (!line) return {};
  for (int i = 0; i < LineWidth(*line); ++i) {
    if ((*line)[i]->TableType == TableType::Simple) return {target, i};
  }
  return {};
}

// A strong bot goes for the player's own table; a weak one for a plain table of its line.
engine::Vector2Int BotInput::StalkTarget(engine::Vector2Int player) const {
  // Medium bots do not get this far, since ChooseTarget sends them to RunAheadTarget.
  if (_botType.Type == BotType::Strong) return player;
  const LevelLine* line = Line(player.x);
  // A line that is not stored falls back to the player's own cell.
  if (!line) return player;
  engine::Vector2Int target = player;
  int farthest = 0;
  bool found = false;
  for (int i = 0; i < LineWidth(*line); ++i) {
    if ((*line)[i]->TableType != TableType::Simple) continue;
    const int distance = std::abs(player.x - i);
    if (distance > farthest) {
      farthest = distance;
      target = {player.x, i};
      found = true;
    }
  }
  return found ? target : player;
}

engine::Vector2Int BotInput::ChooseTarget() const {
  const engine::Vector2Int player = CharacterManager::PlayerPosition();
  if (_currentPosition.x >= player.x || _botType.Type == BotType::Medium) return RunAheadTarget();
  if (player.x - _currentPosition.x > _maxDistanceBetweenBotAndPlayerToStalk) return CatchUpTarget();
  return StalkTarget(player);
}

void BotInput::GetPath() { BotAI::FindPath(_currentPosition, ChooseTarget(), _path); }

BotInput::Command BotInput::GetMoveDirection() {
  if (_path.empty()) return Command::Stay;
  // Routes are stored in reverse, so the next step is at the back and popping it is cheap.
  const engine::Vector2Int next = _path.back();
  _path.pop_back();
  const int previousIndex = _currentPosition.y;
  // Moved on before the jump has happened; NextTable later overwrites it with the cell actually
  // reached.
  _currentPosition = next;
  if (next.y < previousIndex) return Command::Left;
  if (next.y > previousIndex) return Command::Right;
  return Command::Forward;
}

bool BotInput::StalksThePlayer() const {
  if (_botType.Type == BotType::Medium) return false;
  const int lead = CharacterManager::PlayerPosition().x - _currentPosition.x;
  // A lead of 0 counts here too, although ChooseTarget then picks a run-ahead target rather than
  // the player.
  return lead >= 0 && lead <= _maxDistanceBetweenBotAndPlayerToStalk;
}

void BotInput::EmitCommand(Command command) const {
  switch (command) {
    case Command::Left: GEMP::Emit(EventType::Input::Left, _charcterId); break;
    case Command::Right: GEMP::Emit(EventType::Input::Right, _charcterId); break;
    case Command::Forward: GEMP::Emit(EventType::Input::Forward, _charcterId); break;
    case Command::Stay: GEMP::Emit(EventType::Input::Stay, _charcterId); break;
  }
}

void BotInput::AskForRemoval() const { GEMP::Emit(EventType::CharacterManager::RemoveCharacter, _charcterId); }

engine::Routine BotInput::Decide() {
  while (true) {
    // A jump in progress: wait for the landing, and leave once the bot has crossed the finish.
    while (!_readyToJump) {
      co_await engine::WaitForSeconds{kNotReadyPoll};
      // Checked on every poll, so the request is repeated until the bot is removed, which also
      // ends this routine, or is ready again.
      if (_currentPosition.x >= LevelManager::FinishLine()) {
        AskForRemoval();
        LogSystem::Log("DESTROY BOT!!!!!", LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
      }
    }
    // A disabled or paused bot skips only the jump; the loop still waits out its latency and
    // checks the window below.
    if (_isEnable && !GameFlags::GamePaused()) {
      // Nothing ahead to plan over yet: look again every second while the bot is in the window.
      while (_path.empty()) {
        GetPath();
        // Leaves the search when a route exists or the bot has dropped below the level's first
        // line, where FindPath returns nothing.
        if (!_path.empty() || _currentPosition.x < LevelManager::MinIndexInLevel()) break;
        co_await engine::WaitForSeconds{kEmptyRoutePoll};
      }
      // Stalkers plan again before every jump because the player may have moved; other bots use up
      // the route they have.
      if (StalksThePlayer()) GetPath();
      // A route that is still empty yields Stay, so the character gets a command either way.
      EmitCommand(GetMoveDirection());
    }
    co_await engine::WaitForSeconds{engine::Random::Range(_botType.MinJumpLatency, _botType.MaxJumpLatency)};
    // The level's first line has moved past the bot: it asks to be removed and stops deciding.
    if (_currentPosition.x < LevelManager::MinIndexInLevel()) {
      AskForRemoval();
      co_return;
    }
  }
}

void BotInput::Remove(const Payload& data) {
  if (!_listening || !data.Is<int>()) return;
  const int id = data.As<int>();
  // Id 0 addresses every listening bot: bot 3 leaves on 3 or on 0 and ignores 4.
  if (id != _charcterId && id != 0) return;
  Leave();
}

void BotInput::NextTable(const Payload& data) {
  if (!_listening || !data.Is<Payload::CellAndCharacter>()) return;
  const auto [cell, characterId] = data.As<Payload::CellAndCharacter>();
  if (characterId != _charcterId) return;
  _currentPosition = cell;
  // The old route was planned from another cell, so it is dropped and a new one starts from the
  // landing cell.
  _path.clear();
  GetPath();
}

void BotInput::ReadyToJump(const Payload& data) {
  // Any other payload, or a bot that is not listening, leaves the pointer null and the state
  // unchanged.
  const BotJumpInfo* info = _listening ? data.Record<BotJumpInfo>() : nullptr;
  if (!info || info->BotId != _charcterId) return;
  // False sends Decide into its polling loop before the next jump; true lets it go on at the
  // following poll.
  _readyToJump = info->IsReadyToJump;
}

void BotInput::EnableAI(const Payload& data) {
  // Shares one flag with the play, pause and lose handlers, so the latest event wins. Decide also
  // needs the game-wide pause flag to be down.
  if (_listening && data.Is<bool>()) _isEnable = data.As<bool>();
}

void BotInput::PlayGame(const Payload&) {
  if (_listening) _isEnable = true;
}
void BotInput::PlayerLoseGame(const Payload&) {
  // Stops the jumps but not the routine, which keeps looping and can resume on the next PlayGame.
  if (_listening) _isEnable = false;
}
void BotInput::PauseGame(const Payload&) {
  if (_listening) _isEnable = false;
}

void BotInput::LoadGame(const Payload&) {}
void BotInput::LoadingFinish(const Payload&) {}
void BotInput::LoadingProgress(const Payload&) {}
void BotInput::ContinueGame(const Payload&) {}
void BotInput::TryAgainGame(const Payload&) {}
void BotInput::GameProgress(const Payload&) {}

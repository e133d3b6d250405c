/*
 * Turns move requests into tweened jumps and decides what each landing leads to. PreparingMove
 * vets a request and gives up the old cell, MoveCharacter starts the tween, and the tween's
 * completion enters ComplitingMove, which may kill the die, settle a fight, ride a slider or apply
 * a buff. Sliders and springs feed a further move back into PreparingMove through DelayMove. The
 * table of dice is static state shared between managers, while jump times, buff timers and cell
 * marks belong to one manager, so a die must pass through Register before it can jump. IsMovingNow
 * keeps a die to one jump at a time.
 */
#include "characters/CharacterManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "characters/Character.h"
#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/SpareNodes.h"
#include "core/VibrationUtils.h"
#include "core/messages/BotJumpInfo.h"
#include "core/messages/DeOccupyCell_Message.h"
#include "core/messages/MoveCameraParams.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelGenerator.h"
#include "level/LevelManager.h"
#include "progression/UpgradeManager.h"

namespace {

std::string CellText(engine::Vector2Int id) { return fmt::format("({}, {})", id.x, id.y); }


// The range test relies on the enumerators from Simple to Money being contiguous: a kind inserted
// between them counts as a table at once.
bool IsTable(const LevelCell& cell) {
  const int kind = static_cast<int>(cell.TableType);
  return kind >= static_cast<int>(TableType::Simple) && kind <= static_cast<int>(TableType::Money);
}

// The bounds test comes first because the cell is dereferenced. A position outside the level
// therefore matches no kind, not even Empty.
bool IsKind(engine::Vector2Int id, TableType kind) {
  return LevelManager::ContainsIndexInLevel(id) && LevelManager::GetCellById(id)->TableType == kind;
}

BotJumpInfo JumpInfo(bool ready, int botId) {
  BotJumpInfo info;
  info.IsReadyToJump = ready;
  info.BotId = botId;
  return info;
}

// A payload without an int addresses die 0, and PreparingMove ignores the request if the table has
// no such die.
int IdOf(const Payload& data) { return data.Is<int>() ? data.As<int>() : 0; }

// The player may switch vibration off in the settings.
void VibrateSmall() {
  if (DataManager::GameSettings().EnableVibration) VibrationUtils::Vibrate(false, VibrationUtils::VibrationType::Small);
}

}  // namespace

engine::Vector2Int CharacterManager::PlayerPosition() {
  const Character* player = Player();
  return player ? player->CurrentCellId : engine::Vector2Int{};
}

int CharacterManager::PlayerLevel() {
  const Character* player = Player();
  return player ? static_cast<int>(player->FragPointsCount) : 0;
}

Character* CharacterManager::Find(int characterId) {
  const auto it = _characters().find(characterId);
  return it == _characters().end() ? nullptr : it->second;
}

// Entries are matched by address, not by id, so a newer die entered under the same id stays in the
// table when the old one goes.
void CharacterManager::Forget(const Character& die) {
  const auto isThisDie = [&die](const auto& entry) { return entry.second == &die; };
  std::erase_if(_characters(), isThisDie);
  std::erase_if(state().parked, isThisDie);
}

const char* CharacterManager::ColorName(DiceColor color) {
  switch (color) {
    case DiceColor::VeryLow: return "VeryLow";
    case DiceColor::Low: return "Low";
    case DiceColor::Player: return "Player";
    case DiceColor::Warning: return "Warning";
    case DiceColor::Danger: return "Danger";
  }
  // Reached only by a number cast to DiceColor that lies outside the named values.
  return "Player";
}

// The manager's own maps are emptied here but the shared table is not. A die registered before
// this runs would lose its jump time, and MoveCharacter then refuses to move it.
void CharacterManager::Start() {
  subscription_.Subscribe(&Listener());
  _defaultPlayerId() = DataManager::BaseData().DefaultPlayerId;
  _buffCoroutine.clear();
  _characterJumpSpeed.clear();
  _characterIdOnLevelIndex.clear();
  LoadModelsAndColors();
}

void CharacterManager::LoadModelsAndColors() {
  // The pool is shared, so a manager that starts later replaces it and becomes its owner. The
  // owner check in OnDestroy then keeps the earlier manager from destroying the newer pool.
  DicesPool() = std::make_unique<Pool<std::string>>(&gameObject());
  _poolOwner() = this;
  const BaseDataObject& config = DataManager::BaseData();
  for (const DiceCustomize& skin : config.DiceCustomize) {
    for (const Dice& dice : config.DiceList) {
      const std::string key = Character::ModelKey(skin, dice.Type);
      if (DicesPool()->HasType(key)) continue;  // skins may share a prefix
      if (const engine::Template* model = scene().resources().FindTemplate("Dice/" + key)) {
        DicesPool()->AddObjectPrefab(key, *model);
      } else {
        LogSystem::Log("CharacterManager: no die model at \"Dice/" + key + "\"", LogSystem::LogImportance::important,
                       LogSystem::NotificationType::Error);
      }
    }
  }
  DiceColors.clear();
  // Materials are pushed in enum order so that DiceColors can be indexed by DiceColor. Danger has
  // to stay the last value, as it bounds this loop and the size check in ColorizeBot.
  for (int color = 0; color <= static_cast<int>(DiceColor::Danger); ++color) {
    const std::string path = std::string(kMaterialPrefix) + ColorName(static_cast<DiceColor>(color));
    std::shared_ptr<engine::Material> material = scene().resources().FindMaterial(path);
    // A missing material is replaced rather than skipped, since a gap would shift the index of the
    // colours after it.
    if (!material) material = std::make_shared<engine::Material>(path);
    DiceColors.push_back(std::move(material));
  }
  PlayerColor() = DiceColors[static_cast<std::size_t>(DiceColor::Player)];
}

void CharacterManager::OnDestroy() {
  Dispose();
  // The pool's models are this manager's children and go with it.
  if (_poolOwner() == this) {
    DicesPool().reset();
    _poolOwner() = nullptr;
  }
}

void CharacterManager::Dispose() { subscription_.Cancel(); }

void CharacterManager::Register(Character& character) {
  spare_nodes::Set(_characters(), character.CharacterId, &character);
  spare_nodes::Set(_buffCoroutine, &character, std::optional<engine::RoutineHandle>{});
  // The jump time starts as the die's own animation length; RideSlider later shortens it and sets
  // it back to _baseJumpSpeed.
  spare_nodes::Set(_characterJumpSpeed, &character, character.AnimationStateLenght);
}

void CharacterManager::MarkCell(engine::Vector2Int cellId, int characterId) {
  spare_nodes::Set(_characterIdOnLevelIndex, cellId, characterId);
}

void CharacterManager::ForgetAllMarks() { spare_nodes::Clear(_characterIdOnLevelIndex); }

// Cell marks are not touched here. A caller that wants the cell freed calls ForgetMark first, as
// KillBot does.
void CharacterManager::Unregister(Character& character) {
  spare_nodes::Erase(_buffCoroutine, &character);
  spare_nodes::Erase(_characterJumpSpeed, &character);
  spare_nodes::Erase(_characters(), character.CharacterId);
}

// The const_cast serves the key lookup alone and the die is not changed. A die this manager has
// not registered gives 0.
float CharacterManager::jumpDuration(const Character& character) const {
  const auto it = _characterJumpSpeed.find(const_cast<Character*>(&character));
  return it == _characterJumpSpeed.end() ? 0 : it->second;
}

std::optional<int> CharacterManager::OccupantOf(engine::Vector2Int cellId) const {
  const auto it = _characterIdOnLevelIndex.find(cellId);
  if (it == _characterIdOnLevelIndex.end()) return std::nullopt;
  return it->second;
}

// The empty vector in these three handlers means "no explicit target", so PreparingMove works out
// the cell from the direction.
void CharacterManager::Left(const Payload& data) { PreparingMove(Position::Left, IdOf(data), {}); }
void CharacterManager::Forward(const Payload& data) { PreparingMove(Position::Forward, IdOf(data), {}); }
void CharacterManager::Right(const Payload& data) { PreparingMove(Position::Right, IdOf(data), {}); }

void CharacterManager::TableDestroyed(const Payload& data) {
  const LevelCell* cell = data.Object<LevelCell>();
  if (!cell) return;
  Character* character = Find(cell->CharacterId);
  // The die is judged again on its current cell, so one with Buf3 outlives a table that has turned
  // Empty.
  if (character && !CharacterCanBeOnThatCell(*character, character->CurrentCellId)) KillCharacter(character->CharacterId);
}

void CharacterManager::RemoveAllBots(const Payload&) {
  // Ids are gathered first because KillBot erases from the table, which would invalidate the
  // iterator of a loop running over it.
  std::vector<int> bots;
  for (const auto& [id, character] : _characters()) {
    if (id != _defaultPlayerId()) bots.push_back(id);
  }
  for (int id : bots) KillBot(id);
}

void CharacterManager::PauseGame(const Payload&) { _gamePaused = true; }

void CharacterManager::PlayGame(const Payload&) {
  _gamePaused = false;
  if (!_onPlayGameEvent) return;
  // The held action is moved out and the member cleared before the call, so it runs once and may
  // itself store a new action without losing it.
  std::function<void()> heldBack = std::move(_onPlayGameEvent);
  _onPlayGameEvent = nullptr;
  heldBack();
}

// Water and the ground beside the field hold only a winged die, a trap only a helmeted one; the
// finish line holds every die.
bool CharacterManager::CharacterCanBeOnThatCell(const Character& character, engine::Vector2Int cellId) const {
  // Only x decides the finish, so a die that comes down beside the field on that line is still
  // held.
  const bool finish = cellId.x == LevelManager::FinishLine();
  if (!LevelManager::ContainsIndexInLevel(cellId)) return character.CurrentBuff == TableType::Buf3 || finish;
  switch (LevelManager::GetCellById(cellId)->TableType) {
    case TableType::Trap: return character.CurrentBuff == TableType::Buf1 || finish;
    case TableType::Empty: return character.CurrentBuff == TableType::Buf3 || finish;
    default: return true;
  }
}

// With newCellId left at (0, 0) the target is one line on and shifted by nextPos: from (4, 2),
// Left gives (5, 1). Any other newCellId overrides the direction, which means (0, 0) itself cannot
// be asked for explicitly.
void CharacterManager::PreparingMove(Position nextPos, int characterId, engine::Vector2Int newCellId) {
  Character* character = Find(characterId);
  // Requests made during a pause or a jump are dropped, not queued. Moves that must survive a
  // pause go through DelayMove.
  if (_gamePaused || !character || character->IsMovingNow) return;
  const engine::Vector2Int from = character->CurrentCellId;
  // The next line must be stored even for an explicit target further on, because its end cells
  // supply the centre for the sideways limit.
  const auto nextLine = LevelManager::Level().find(from.x + 1);
  if (nextLine == LevelManager::Level().end() || nextLine->second.empty()) return;
  const engine::Vector2Int target =
      newCellId != engine::Vector2Int{} ? newCellId : engine::Vector2Int{from.x + 1, from.y + static_cast<int>(nextPos)};

  // The limit is measured from the middle of the next line, not from its edges, so a die may leave
  // the field by a little. With end cells at x 0 and 4 the centre is 2, and an offset of 3 admits
  // targets from -1 to 5.
  const float centre = std::abs((nextLine->second.front()->WorldCoordinate.x + nextLine->second.back()->WorldCoordinate.x) / 2);
  const float limit = static_cast<float>(DataManager::BaseData().BackgroundObjectsOffset);
  const float targetX = LevelGenerator::ConvertIndexToVector3(target, 0).x;
  if (targetX < centre - limit || targetX > centre + limit) return;

  if (character->IsBot()) {
    GEMP::Emit(EventType::BotAI::ReadyToJump, JumpInfo(false, characterId));
  } else {
    GEMP::Emit(EventType::InputManager::InputBlock, true);
  }
  // From here the die is in flight. CurrentCellId keeps naming the take-off cell until Occupy
  // runs, and the slider test in MoveCharacter and the push in a fight both depend on that.
  character->IsMovingNow = true;
  GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message(from));
  ForgetMark(*character);
  // Must be set before the tween can finish, since its completion lands the die on NextCellId.
  character->NextCellId = target;
  MoveCharacter(characterId, target);
  if (LogSystem::IsWritten(LogSystem::LogImportance::unimportant)) {
    LogSystem::Log(fmt::format("Manager: Bot #{0} in {1} jump to {2}", characterId, CellText(from), CellText(target)),
                   LogSystem::LogImportance::unimportant);
  }
}

void CharacterManager::MoveCharacter(int characterId, engine::Vector2Int target) {
  Character* character = Find(characterId);
  if (!character) return;
  const engine::Vector3 end = LevelGenerator::ConvertIndexToVector3(target, 0);
  if (!character->IsBot()) GEMP::Emit(EventType::Camera::MoveTo, MoveCameraParams(end, false));
  // The cell being left decides on a slide, not the one ahead. A die leaving a slider for a spot
  // outside the level makes an ordinary jump, with arc and random turn.
  const bool slide = LevelManager::ContainsIndexInLevel(target) && IsKind(character->CurrentCellId, TableType::Slider);
  if (!slide && character->DiceObject) {
    const float turn = static_cast<float>(engine::Random::Range(0, 360));
    engine::Transform& model = character->DiceObject->transform();
    model.localRotation = engine::Quaternion::Euler({0, turn, 0}) * model.localRotation;
  }
  const auto speed = _characterJumpSpeed.find(character);
  if (speed == _characterJumpSpeed.end()) {
    LogSystem::Log(fmt::format("Character not found in CharacterJumpSpeed, charID = {0}", characterId),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  // The die's end point is shifted by the manager's own local position; the camera was given the
  // unshifted point.
  const engine::Vector3 endPoint = end + transform().localPosition;
  engine::TweenManager& tweens = scene().tweens();
  engine::TweenRef tween;
  if (slide) {
    tween = tweens.Move(character->transform(), endPoint, speed->second);
    tween.SetEase(engine::Ease::Linear);
  } else if (character->CurrentBuff == TableType::Buf2) {
    // A spring flight lasts as long as the upgraded buff itself, falling back to the die's normal
    // jump time when the level has no record for it.
    const Buff* spring = BuffRecord(static_cast<int>(TableType::Buf2));
    tween = tweens.Jump(character->transform(), endPoint, kSpringArc,
                        spring ? UpgradeManager::CalcBuffDuration(*spring) : speed->second);
  } else {
    tween = tweens.Jump(character->transform(), endPoint, kJumpArc, speed->second);
  }
  // The target is the die's NextCellId. The die is held, not its id: a die made again under the
  // same id (a try again) must not land the old one's jump. Two words keep the callback off the heap.
  tween.OnComplete([this, character] {
    if (Find(character->CharacterId) == character) ComplitingMove(character->CharacterId, character->NextCellId);
  });
}

// Null means the current level has no record of this kind. Callers supply their own fallback: no
// distance, no waiting time or the normal jump time.
const Buff* CharacterManager::BuffRecord(int kind) {
  const auto& buffs = DataManager::CurrentLevelData().BuffDictionary;
  const auto it = buffs.find(static_cast<TableType>(kind));
  return it == buffs.end() ? nullptr : &it->second;
}

// Only the die's own mark goes: another die may hold the cell by now.
bool CharacterManager::ForgetMark(const Character& character) {
  const auto held = _characterIdOnLevelIndex.find(character.CurrentCellId);
  if (held == _characterIdOnLevelIndex.end() || held->second != character.CharacterId) return false;
  spare_nodes::Erase(_characterIdOnLevelIndex, held);
  return true;
}

// Overwrites the mark without looking at it, so a cell with an earlier occupant must be released
// and announced by the caller first, as CharacterConflictResolver does.
void CharacterManager::Occupy(Character& character, engine::Vector2Int cellId) {
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message(cellId, character.CharacterId));
  spare_nodes::Set(_characterIdOnLevelIndex, cellId, character.CharacterId);
  character.CurrentCellId = cellId;
}

void CharacterManager::ComplitingMove(int characterId, engine::Vector2Int newCellId) {
  Character* character = Find(characterId);
  if (!character) return;
  // Cleared before anything else because a slider or spring handled below asks for another move,
  // which PreparingMove would drop while the flag is set.
  character->IsMovingNow = false;
  if (character->CurrentBuff == TableType::Buf2) character->CurrentBuff = TableType::Empty;  // spent by the landing
  // Survival is settled before any fight, so a die that cannot stand on the cell never contests
  // it.
  if (!CharacterCanBeOnThatCell(*character, newCellId)) {
    if (!character->IsBot()) VibrateSmall();
    KillCharacter(characterId);
    return;
  }
  if (_characterIdOnLevelIndex.contains(newCellId)) {
    // False means the mover lost and has been killed, so it gets no jump score and no release.
    if (!CharacterConflictResolver(*character, newCellId)) return;
  } else {
    Occupy(*character, newCellId);
  }
  if (!character->IsBot()) GEMP::Emit(EventType::Achievement::AddJumpScore);
  if (IsKind(newCellId, TableType::Slider) && !LandingEndsRun(*character)) {
    // Returns without Release: the player's input stays blocked, and a bot is not reported ready,
    // until the ride ends on another kind of cell.
    RideSlider(*character, newCellId);
    return;
  }
  Release(*character);
  // Bots stop here, so they neither pick up buffs nor break destroyable tables by landing. The
  // bounds test covers a landing beside the field, where there is no cell to read.
  if (character->IsBot() || !LevelManager::ContainsIndexInLevel(newCellId)) return;
  std::shared_ptr<LevelCell> cell = LevelManager::GetCellById(newCellId);
  if (cell->IsBuffOnCell()) {
    character->PickUpItem();
    ApplyBuff(*character, cell);
  } else if (cell->TableType == TableType::Destroyable) {
    GEMP::Emit(EventType::Level::DestroyTable, newCellId);
  }
}

void CharacterManager::Release(Character& character) {
  if (character.IsBot()) {
    // Counterpart of the block in PreparingMove. A player in spring flight keeps its input
    // blocked.
    GEMP::Emit(EventType::BotAI::ReadyToJump, JumpInfo(true, character.CharacterId));
  } else if (!character.IsSpringFlying) {
    GEMP::Emit(EventType::InputManager::InputBlock, false);
  }
}

// Helmets first, then tiers; a tie goes to the mover.
bool CharacterManager::CharacterConflictResolver(Character& mover, engine::Vector2Int cellId) {
  // The cell must already be marked, because at() throws otherwise; ComplitingMove checks this
  // before calling.
  Character* holder = Find(_characterIdOnLevelIndex.at(cellId));
  if (!holder || holder == &mover || holder->IsDead()) {
    // A stale mark (a die gone from the table, or the mover's own) or a dead player's, whose loss
    // is told already: the cell is free. A continue puts the player elsewhere.
    GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message(cellId));
    spare_nodes::Erase(_characterIdOnLevelIndex, cellId);
    Occupy(mover, cellId);
    return true;
  }
  if (!mover.IsBot()) {
    VibrateSmall();
    engine::Console::Info("from player");
  }
  const bool moverHelmet = mover.CurrentBuff == TableType::Buf1;
  const bool holderHelmet = holder->CurrentBuff == TableType::Buf1;
  // A single helmet outranks any tier: a bare tier 5 mover loses to a helmeted tier 1 holder. With
  // both or neither helmeted the tiers decide, and 3 against 3 goes to the mover.
  const bool moverWins = moverHelmet != holderHelmet ? moverHelmet : mover.CurrentDice.Type >= holder->CurrentDice.Type;
  Character& winner = moverWins ? mover : *holder;
  Character& loser = moverWins ? *holder : mover;
  const int loserId = loser.CharacterId;
  // Only the look: a beaten holder is driven on the way the mover came, a beaten mover thrown back.
  const engine::Vector3 push =
      LevelGenerator::ConvertIndexToVector3(cellId, 0) - LevelGenerator::ConvertIndexToVector3(mover.CurrentCellId, 0);
  // The push has to be worked out before Occupy below, which sets the mover's CurrentCellId to
  // this very cell and would reduce the difference to nothing.
  loser.KnockOff(moverWins ? push : -push);
  // The cell changes hands first: a bot killed here is replaced at once, and its replacement
  // must not be put on the cell being fought over.
  if (moverWins) {
    GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message(cellId));
    Occupy(mover, cellId);
  }
  ProgressCharacter(winner, static_cast<float>(DataManager::BaseData().FragPointCount));
  // When both wore helmets the winner pays with its own; a helmet that beat a bare die is kept.
  if (moverHelmet && holderHelmet) BuffEnded(winner);
  KillCharacter(loserId);
  if (!winner.IsBot()) GEMP::Emit(EventType::Achievement::AddKillScore);
  if (moverWins) ColorizeAfterGain(mover);
  return moverWins;
}

// A bot's gain changes only its own lead over the player, but a gain by the player changes the
// lead of every bot.
void CharacterManager::ColorizeAfterGain(Character& character) {
  if (character.IsBot()) {
    ColorizeBot(character);
  } else {
    ColorizeAllBots();
  }
}

// Every further slider step is quicker; the exit prefers a table diagonally left, then right.
void CharacterManager::RideSlider(Character& character, engine::Vector2Int cellId) {
  const engine::Vector2Int ahead{cellId.x + 1, cellId.y};
  Position direction = Position::Forward;
  // A reference into the map, so the change lasts beyond this call and is read by MoveCharacter
  // for the next step.
  float& speed = _characterJumpSpeed[&character];
  if (IsKind(ahead, TableType::Slider)) {
    // The value is a duration, so lowering it speeds the die up: from 0.1333 s, two steps give
    // about 0.1208 s and then 0.1083 s.
    speed -= kSliderSpeedUp;
  } else {
    const int width = DataManager::CurrentLevelData().ElementsInLine;
    auto tableAt = [](engine::Vector2Int id) {
      return LevelManager::ContainsIndexInLevel(id) && IsTable(*LevelManager::GetCellById(id));
    };
    // The y tests keep the search inside the line. From y 0 only the right diagonal is tried, and
    // with no table on either diagonal the die goes straight ahead.
    if (cellId.y >= 1 && tableAt({cellId.x + 1, cellId.y - 1})) {
      direction = Position::Left;
    } else if (cellId.y < width - 1 && tableAt({cellId.x + 1, cellId.y + 1})) {
      direction = Position::Right;
    }
    // Restored before the exit move is requested, so leaving the slider already takes the base
    // time.
    speed = _baseJumpSpeed;
    // The bot is told its exit cell because the slider chose it, not the bot.
    if (character.IsBot()) {
      GEMP::Emit(EventType::BotAI::NextTable,
                 Payload(engine::Vector2Int{cellId.x + 1, cellId.y + static_cast<int>(direction)}, character.CharacterId));
    }
  }
  DelayMove(direction, character.CharacterId, {});
}

void CharacterManager::DelayMove(Position direction, int characterId, engine::Vector2Int target) {
  StartRoutine(MoveWhenPlaying(direction, characterId, target));
}

// PreparingMove would discard the request during a pause, so this waits frame by frame until play
// resumes. It carries the id, so a die removed meanwhile is simply not found.
engine::Routine CharacterManager::MoveWhenPlaying(Position direction, int characterId, engine::Vector2Int target) {
  while (_gamePaused) co_await engine::NextFrame{};
  PreparingMove(direction, characterId, target);
}

void CharacterManager::ApplyBuff(Character& character, std::shared_ptr<LevelCell>& cell) {
  if (cell->TableType == TableType::Buf4) {
    // Takes effect at once and starts no timer, so a buff already running goes on. A ratio of 1.5
    // with 10 base points gives 15.
    ProgressCharacter(character, UpgradeManager::UpgradeRatio(Upgrade::Level) *
                                     static_cast<float>(DataManager::BaseData().D2LevelPointCount));
    ColorizeAfterGain(character);
    GEMP::Emit(EventType::Player::ItemConsumed, Payload(&character, cell.get()));
    return;
  }
  const TableType kind = cell->TableType;
  if (kind != TableType::Buf1 && kind != TableType::Buf2 && kind != TableType::Buf3) return;
  // The previous timer must go first, or it would run out during the new buff and end it early.
  StopBuffRoutine(character);
  // The routine keeps its own shared pointer to the buff cell, which matters because SpringJump
  // redirects the caller's pointer to the landing cell.
  _buffCoroutine[&character] = StartRoutine(StartBuff(&character, cell));
  if (kind == TableType::Buf2 && !LandingEndsRun(character)) SpringJump(character, cell);
}

void CharacterManager::SpringJump(Character& character, std::shared_ptr<LevelCell>& cell) {
  const Buff* spring = BuffRecord(static_cast<int>(TableType::Buf2));
  const int jump = spring ? spring->JumpDistance : 0;
  int line = cell->Id.x + jump;
  if (line > LevelManager::FinishLine() && LevelManager::FinishLine() > 0) line = LevelManager::FinishLine();
  const auto stored = LevelManager::Level().find(line);
  if (line > LevelManager::MaxIndexInLevel() || stored == LevelManager::Level().end()) {
    KillCharacter(character.CharacterId);
    return;
  }
  // Landing cells are searched no wider than the first stored line, even if the landing line holds
  // more.
  const std::size_t width = LevelManager::Level().begin()->second.size();
  std::vector<std::shared_ptr<LevelCell>>& safe = springLandings_;
  safe.clear();
  for (std::size_t j = 0; j < std::min(width, stored->second.size()); ++j) {
    if (stored->second[j]->IsCellSafe()) safe.push_back(stored->second[j]);
  }
  // Nowhere to land is the same as landing beyond the store.
  if (safe.empty()) {
    KillCharacter(character.CharacterId);
    return;
  }
  // Range must exclude its upper bound here, as the result is used directly as an index. Taking
  // the pointer before the list is cleared keeps the chosen cell held.
  cell = safe[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(safe.size())))];
  safe.clear();
  if (character.IsBot()) {
    GEMP::Emit(EventType::BotAI::NextTable, Payload(cell->Id, character.CharacterId));
  } else {
    GEMP::Emit(EventType::Level::GenerateLine, jump - 1);
  }
  // The explicit cell overrides Forward, which is only a placeholder here.
  DelayMove(Position::Forward, character.CharacterId, cell->Id);
}

engine::Routine CharacterManager::StartBuff(Character* character, std::shared_ptr<LevelCell> buffCell) {
  GEMP::Emit(EventType::Player::BuffReceive, Payload(character, buffCell.get()));
  character->BuffTimeout();
  character->BuffReceive(buffCell->TableTypeForPool);
  while (_gamePaused) co_await engine::WaitForSeconds{kBuffPausePoll};
  // Looked up from the die after BuffReceive and after any pause, so the countdown does not start
  // while the game is paused.
  const Buff* record = BuffRecord(static_cast<int>(character->CurrentBuff));
  co_await engine::WaitForSeconds{record ? UpgradeManager::CalcBuffDuration(*record) : 0.0f};
  // The handle is cleared before BuffEnded because that may kill the die, and KillBot would
  // otherwise try to stop the very routine that is running.
  _buffCoroutine[character] = std::nullopt;
  BuffEnded(*character);
}

void CharacterManager::StopBuffRoutine(Character& character) {
  auto routine = _buffCoroutine.find(&character);
  if (routine == _buffCoroutine.end() || !routine->second) return;
  StopRoutine(*routine->second);
  routine->second = std::nullopt;
}

void CharacterManager::BuffEnded(Character& character) {
  GEMP::Emit(EventType::Player::BuffTimeout, &character);
  // Cleared before the cell test so that the die is judged without its protection: one resting on
  // a trap when Buf1 runs out is killed.
  character.CurrentBuff = TableType::Empty;
  character.BuffTimeout();
  // A die in the air stands nowhere: its landing judges the cell it comes down on.
  if (!character.IsMovingNow && !CharacterCanBeOnThatCell(character, character.CurrentCellId)) {
    KillCharacter(character.CharacterId);
  }
}

void CharacterManager::ProgressCharacter(Character& character, float points) {
  character.UpdateLevelText(points);
  // Sent for each gain of points, whether or not the tier changes.
  GEMP::Emit(EventType::Character::LevelUp, &character);
}

void CharacterManager::ColorizeBot(Character& bot) {
  const Character* player = Player();
  if (!player || DiceColors.size() <= static_cast<std::size_t>(DiceColor::Danger)) return;
  // With a limit of 5 and the player at 10 points, a bot at 16 is Danger, 14 is Warning, 10 and 5
  // are Low, and 4 is VeryLow. A tie counts as Low.
  const int d = static_cast<int>(bot.FragPointsCount) - static_cast<int>(player->FragPointsCount);
  const int limit = DataManager::BaseData().ColorizeBotLevelDifference;
  DiceColor color;
  if (bot.FragPointsCount > player->FragPointsCount) {
    color = d > limit ? DiceColor::Danger : DiceColor::Warning;
  } else {
    color = d >= -limit ? DiceColor::Low : DiceColor::VeryLow;
  }
  bot.SetMaterial(DiceColors[static_cast<std::size_t>(color)]);
  // The colour says who has more points; fights go by tier, and a higher one wins whoever jumps.
  bot.SetThreat(bot.CurrentDice.Type > player->CurrentDice.Type);
}

void CharacterManager::ColorizeAllBots() {
  if (!Player()) return;
  for (const auto& [id, character] : _characters()) {
    if (character->IsBot()) ColorizeBot(*character);
  }
}

void CharacterManager::KillCharacter(int characterId) {
  if (!Find(characterId)) {
    LogSystem::Log("Chracter not founded in dictionary", LogSystem::LogImportance::important,
                   LogSystem::NotificationType::Error);
    return;
  }
  // The player stays in the table after death, unlike a bot, so that ContinueGame can find and
  // revive it.
  if (characterId == _defaultPlayerId()) {
    if (!Find(characterId)->IsDead()) KillPlayer();  // one loss per death
  } else {
    KillBot(characterId);
  }
}

// A bot killed away from its recorded cell must not free a cell another die has taken since.
void CharacterManager::KillBot(int characterId) {
  Character* bot = Find(characterId);
  if (!bot) return;
  // The mark is tested while the bot's CurrentCellId is still valid, and the event goes out only
  // if the mark was its own.
  if (ForgetMark(*bot)) GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message(bot->CurrentCellId));
  GEMP::Emit(EventType::Character::Remove, characterId);
  bot->Remove();
  // Unregister drops the handle, so the timer is stopped first; left running, it would later call
  // BuffEnded on a removed bot. Both calls still use the bot after Remove.
  StopBuffRoutine(*bot);
  Unregister(*bot);
}

void CharacterManager::StopPendingWork() {
  StopAllRoutines();
  // StopAllRoutines has ended these routines, so the stored handles are emptied to keep
  // StopBuffRoutine from using them again.
  for (auto& [character, routine] : _buffCoroutine) routine = std::nullopt;
}

void CharacterManager::KillPlayer() {
  // Held-back moves and buff timers must not fire after the loss. Jumps already in the air are
  // tweens, not routines, and can still land.
  StopPendingWork();
  if (Character* player = Player()) {
    player->CurrentBuff = TableType::Empty;
    player->BuffTimeout();
    player->PlayerLoseGame();
    player->RandomDie();
  }
  for (const auto& [id, character] : _characters()) {
    character->EnableLevelText(false);
    // The timers were stopped above, so a buff left on a bot here would never run out.
    character->CurrentBuff = TableType::Empty;
    character->TurnOffAllEffects();
  }
}

void CharacterManager::ContinueGame(const Payload& data) {
  Character* player = Player();
  if (player) {
    // The search starts from where the player was heading, one line further unless that is at or
    // next to the finish. With the finish at 50, 20 becomes 21 and 49 stays 49. An int in the
    // payload replaces this.
    int line = player->NextCellId.x;
    if (line < LevelManager::FinishLine() - 1) ++line;
    if (data.Is<int>()) line = data.As<int>();
    if (std::shared_ptr<LevelCell> cell = FindContinueCell(line)) {
      RevivePlayerOn(*player, cell);
    } else {
      LogSystem::Log("CharacterManager: no table to continue on", LogSystem::LogImportance::veryImportant,
                     LogSystem::NotificationType::Error);
    }
  }
  bool first = true;
  for (const auto& [id, character] : _characters()) {
    if (!first) character->EnableLevelText(true);
    first = false;
  }
  ColorizeAllBots();
}

// Coins first, then the highest buff, then the first free plain table, with a table to jump to
// on the line after it. Past the last stored line the first free table seen will do.
std::shared_ptr<LevelCell> CharacterManager::FindContinueCell(int startLine) const {
  const int width = static_cast<int>(LevelManager::Level().empty() ? 0 : LevelManager::Level().begin()->second.size());
  std::shared_ptr<LevelCell> firstSeen;
  for (int line = startLine; line <= LevelManager::MaxIndexInLevel(); ++line) {
    const auto stored = LevelManager::Level().find(line);
    if (stored == LevelManager::Level().end()) continue;
    // A copy is sorted because the level's own line must keep its order: PreparingMove reads its
    // first and last cells as the ends.
    std::vector<std::shared_ptr<LevelCell>> cells = stored->second;
    // Higher kinds come first, and the stable sort keeps equal kinds in line order, so the result
    // does not vary between runs.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(a->TableType) > static_cast<int>(b->TableType); });
    const auto found = std::find_if(cells.begin(), cells.end(), [](const auto& c) {
      return c->IsCellSafe() && c->TableType != TableType::Slider && c->CharacterId == 0;
    });
    if (found == cells.end()) continue;
    // Remembers the free cell nearest the start line in case no line offers a way onward; null is
    // returned if there is none at all.
    if (!firstSeen) firstSeen = *found;
    const int y = (*found)->Id.y;
    auto escape = [line](int index) {
      const engine::Vector2Int id{line + 1, index};
      if (!LevelManager::ContainsIndexInLevel(id)) return false;
      const auto next = LevelManager::GetCellById(id);
      return IsTable(*next) && next->CharacterId == 0;
    };
    // Only the two diagonals count as a way onward, and at either edge just the inner one is
    // tried.
    if ((y >= 1 && escape(y - 1)) || (y < width - 1 && escape(y + 1))) return *found;
  }
  return firstSeen;
}

// The revived die is recorded where it stands, so a die landing there fights it. The old cell is
// freed only if it is still the player's: the bot that killed it may stand there now.
void CharacterManager::RevivePlayerOn(Character& player, const std::shared_ptr<LevelCell>& cell) {
  // Must precede Occupy, which overwrites the CurrentCellId that identifies the old mark.
  if (ForgetMark(player)) GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message(player.CurrentCellId));
  player.transform().SetPosition(cell->WorldCoordinate);
  GEMP::Emit(EventType::Level::GenerateLine, cell->Id.x - player.CurrentCellId.x);
  player.NextCellId = cell->Id;
  Occupy(player, cell->Id);
  player.RevivePlayer();
  GEMP::Emit(EventType::Camera::MoveTo, MoveCameraParams(player.transform().position(), true));
  GEMP::Emit(EventType::InputManager::InputBlock, false);
  const int playerId = player.CharacterId;
  // The item on the cell is held until PlayGame, which clears the pause before calling this. The
  // die is captured by id and looked up again, so one gone by then is skipped.
  _onPlayGameEvent = [this, playerId, cell] {
    Character* revived = Find(playerId);
    if (!revived) return;
    std::shared_ptr<LevelCell> taken = cell;
    if (taken->IsBuffOnCell()) ApplyBuff(*revived, taken);
    if (taken->TableType == TableType::Money) {
      revived->PickUpItem();
      GEMP::Emit(EventType::Player::ItemConsumed, Payload(revived, taken.get()));
      ResourceManager::AddResourceByType(ResourceManager::ResourceType::MONEY, 1, true);
    }
  };
}

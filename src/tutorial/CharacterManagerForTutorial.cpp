#include "tutorial/CharacterManagerForTutorial.h"

#include <cstddef>
#include <vector>

#include "characters/Character.h"
#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/messages/BotJumpInfo.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/ResourceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "tutorial/BotInputForTutorial.h"
#include "tutorial/TutorialManager.h"

void CharacterManagerForTutorial::ForgetRoutines() {
  StopAllRoutines();
  // The stored handles belong to routines that have just been stopped, so they are emptied while
  // each die keeps its entry.
  for (auto& [character, routine] : _buffCoroutine) routine = std::nullopt;
}

void CharacterManagerForTutorial::StartTutorialStage(const Payload&) {
  ForgetRoutines();
  _characterIdOnLevelIndex.clear();
  if (!TutorialManager::CurrentTutorialStageData()) return;
  _currentTutorialStage = *TutorialManager::CurrentTutorialStageData();
  CreatePlayer({});
  for (std::size_t i = 0; i < _currentTutorialStage.Bots.size(); ++i) {
    _botIndex = static_cast<int>(i);
    CreateBot(BotCharacterId(i));
  }
  _currentCheckPoint = 0;
}

// A table's occupant 0 reads as a free table, so the first scripted bot must not be die 0.
int CharacterManagerForTutorial::BotCharacterId(std::size_t botIndex) { return static_cast<int>(botIndex) + 1; }

// The reverse of BotCharacterId: id 1 is Bots[0]. The index is not checked, so the id must lie
// between 1 and the number of bots.
const BotTutorialPath& CharacterManagerForTutorial::BotRecord(int characterId) const {
  return _currentTutorialStage.Bots[static_cast<std::size_t>(characterId - 1)];
}

void CharacterManagerForTutorial::CreatePlayer(const Payload&) { CreateCharacter(_defaultPlayerId(), false); }

void CharacterManagerForTutorial::CreateBot(const Payload& data) {
  if (data.Is<int>()) CreateCharacter(data.As<int>(), false);
}

// A die replaced without being killed hears no Character.Remove, so its controller goes here.
void CharacterManagerForTutorial::RemoveFromTable(int id) {
  Character* old = Find(id);
  if (!old) return;
  old->Remove();
  _characters().erase(id);
  _buffCoroutine.erase(old);
  _characterJumpSpeed.erase(old);
  DestroyControllersOf(id);
}

void CharacterManagerForTutorial::DestroyControllersOf(int id) {
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    engine::GameObject* child = gameObject().child(i);
    const auto* controller = child->GetComponent<BotInputForTutorial>();
    if (controller && !child->IsDestroyed() && controller->characterId() == id) scene().Destroy(child);
  }
}

// Tutorial bots stand still until the player wakes them, whatever `enableBotAI` says.
void CharacterManagerForTutorial::CreateCharacter(int id, bool /*enableBotAI*/) {
  RemoveFromTable(id);
  const bool player = id == _defaultPlayerId();
  const std::shared_ptr<LevelCell> start = player ? GetLevelCellForPlayer() : GetLevelCellForBot();
  if (!start) {
    LogSystem::Log("cell for instance not found", LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    return;
  }
  _characterIdOnLevelIndex[start->Id] = id;
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message(start->Id, id));
  if (!player) CreateBotController(id, start->Id);

  engine::GameObject* object = scene().Instantiate("Character", &gameObject());
  Character* character = object ? object->GetComponent<Character>() : nullptr;
  if (!character) {
    LogSystem::Log("CharacterManagerForTutorial: the \"Character\" template has no die",
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    if (object) scene().Destroy(object);
    return;
  }
  character->SetCharacterId(id);
  character->transform().localPosition = start->WorldCoordinate;
  character->StartPosition = character->CurrentCellId = character->NextCellId = start->Id;
  character->RandomJump();
  if (player) {
    character->SetLevel(1);
    _baseJumpSpeed = character->AnimationStateLenght;
  } else {
    character->SetLevel(BotRecord(id).Level);
  }
  Register(*character);
  if (!player) ColorizeBot(*character);
}

void CharacterManagerForTutorial::CreateBotController(int id, engine::Vector2Int startCell) {
  engine::GameObject* object = scene().Instantiate("BotInputForTutorial", &gameObject());
  auto* controller = object ? object->GetComponent<BotInputForTutorial>() : nullptr;
  if (!controller) return;  // the bot stands where it is placed
  // Preparing clears the ready flag, so the routine it starts sends nothing before the id is set
  // below.
  controller->PrepareBotAndOccupyStartPosition(BotRecord(id), startCell);
  controller->SetCharacterId(id);
}

std::shared_ptr<LevelCell> CharacterManagerForTutorial::StoredCell(engine::Vector2Int id) {
  return LevelManager::ContainsIndexInLevel(id) ? LevelManager::GetCellById(id) : nullptr;
}

std::shared_ptr<LevelCell> CharacterManagerForTutorial::GetLevelCellForPlayer() const {
  return StoredCell(_currentTutorialStage.PlayerStartPosition);
}

std::shared_ptr<LevelCell> CharacterManagerForTutorial::GetLevelCellForBot() const {
  const auto& bots = _currentTutorialStage.Bots;
  if (_botIndex < 0 || static_cast<std::size_t>(_botIndex) >= bots.size()) return nullptr;
  const auto& path = bots[static_cast<std::size_t>(_botIndex)].Path;
  return path.empty() ? nullptr : StoredCell(path.front());
}

// A die beaten in the fight for the cell never arrived there, so it reaches nothing.
void CharacterManagerForTutorial::ComplitingMove(int characterId, engine::Vector2Int newCellId) {
  CharacterManager::ComplitingMove(characterId, newCellId);
  if (characterId != _defaultPlayerId()) return;
  Character* player = Player();
  if (!player || player->CurrentCellId != newCellId || !CharacterCanBeOnThatCell(*player, newCellId)) return;
  const std::shared_ptr<LevelCell> cell = LevelManager::GetCellById(newCellId);
  const int line = newCellId.x;
  if (!ReportCheckPoint(line) && line == LevelManager::MaxIndexInLevel()) FinishStage();
  WakeBots(line);
  if (cell->TableType == TableType::Money) TakeCoin(*player, cell);
}

// Only the next check point of the list counts, and a check point's line is never the finish.
bool CharacterManagerForTutorial::ReportCheckPoint(int line) {
  const auto& checkPoints = _currentTutorialStage.CheckPoint;
  if (_currentCheckPoint >= static_cast<int>(checkPoints.size())) return false;
  if (checkPoints[static_cast<std::size_t>(_currentCheckPoint)].StartingLine != line) return false;
  GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  ++_currentCheckPoint;
  return true;
}

// The die leaves the board as at a normal finish, with no revive after it.
void CharacterManagerForTutorial::FinishStage() {
  // Named with its class, because this class's own KillPlayer would start a revive.
  CharacterManager::KillPlayer();
  GEMP::Emit(EventType::InputManager::InputBlock, true);
  GEMP::Emit(EventType::Tutorial::TutorialWinView);
}

void CharacterManagerForTutorial::WakeBots(int line) {
  if (_characters().size() <= 1) return;
  const auto& bots = _currentTutorialStage.Bots;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    if (bots[i].StartMovingWhenPlayerOnCell != line) continue;
    BotJumpInfo info;
    info.IsReadyToJump = true;
    info.BotId = BotCharacterId(i);
    GEMP::Emit(EventType::BotAI::ReadyToJump, info);
  }
}

void CharacterManagerForTutorial::TakeCoin(Character& player, const std::shared_ptr<LevelCell>& cell) {
  player.PickUpItem();
  GEMP::Emit(EventType::Player::ItemConsumed, Payload(&player, cell.get()));
  ResourceManager::AddResourceByType(ResourceManager::ResourceType::MONEY, 1, true);
}

// A die that dies standing (its table collapsed, a bot landed on it) still had its input; the
// revive gives it back.
void CharacterManagerForTutorial::KillPlayer() {
  CharacterManager::KillPlayer();
  GEMP::Emit(EventType::InputManager::InputBlock, true);
  StartRoutine(ReviveWithDelay());
}

// The player comes back on the line of the last check point reached, or where the stage began.
engine::Routine CharacterManagerForTutorial::ReviveWithDelay() {
  co_await engine::WaitForSeconds{kReviveDelay};
  if (!TutorialManager::CurrentTutorialStageData()) co_return;
  GEMP::Emit(EventType::Tutorial::TutorialFail);
  const auto& checkPoints = _currentTutorialStage.CheckPoint;
  const int reached = TutorialManager::CurrentCheckPoint();
  int line = _currentTutorialStage.PlayerStartPosition.x;
  if (reached > 0 && static_cast<std::size_t>(reached) <= checkPoints.size()) {
    line = checkPoints[static_cast<std::size_t>(reached - 1)].StartingLine;
  }
  ContinueGame(line);
}

// Killing the player schedules a revive; the stage start or the end of the tutorial that
// follows at once stops it.
void CharacterManagerForTutorial::TutorialComplete(const Payload&) {
  std::vector<int> ids;
  ids.reserve(_characters().size());
  for (const auto& [id, character] : _characters()) ids.push_back(id);
  for (int id : ids) {
    if (id == _defaultPlayerId()) {
      KillCharacter(id);
    } else {
      KillBot(id);
    }
  }
}

void CharacterManagerForTutorial::AllTutorialStageCompleted(const Payload&) {
  ForgetRoutines();
  GEMP::Emit(EventType::InputManager::InputBlock, true);
  _characters().clear();
}

// The dice go with the manager's object, so the shared table must not keep them.
void CharacterManagerForTutorial::GlobalDestroy(const Payload&) {
  Dispose();
  for (auto it = _characters().begin(); it != _characters().end();) {
    it = it->second->gameObject().parent() == &gameObject() ? _characters().erase(it) : std::next(it);
  }
  scene().Destroy(&gameObject());
}

void CharacterManagerForTutorial::SelectNewCustomize(const Payload& data) {
  // Ignored when there is no player or the payload is not an int.
  if (Character* player = Player(); player && data.Is<int>()) player->UpdateDiceModel(data.As<int>());
}

#include "preview/CharacterManagerForPreview.h"

#include <cstddef>
#include <utility>

#include "characters/Character.h"
#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelCell.h"
#include "level/LevelManager.h"
#include "preview/BotInputForPreview.h"

// Preview input comes only from preview bots; while hidden the table is the game's, which these
// rules must not move.
void CharacterManagerForPreview::Left(const Payload& data) {
  if (PreviewPlaying()) CharacterManager::Left(data);
}
void CharacterManagerForPreview::Forward(const Payload& data) {
  if (PreviewPlaying()) CharacterManager::Forward(data);
}
void CharacterManagerForPreview::Right(const Payload& data) {
  if (PreviewPlaying()) CharacterManager::Right(data);
}

// A collapse timer of the game may end while the preview shows: only a table of the shown store
// concerns the preview's dice.
void CharacterManagerForPreview::TableDestroyed(const Payload& data) {
  const LevelCell* cell = data.Object<LevelCell>();
  if (!PreviewPlaying() || !cell || LevelManager::GetCellById(cell->Id).get() != cell) return;
  CharacterManager::TableDestroyed(data);
}

// Showing again while shown keeps the game's table parked and starts the preview over.
void CharacterManagerForPreview::I_ShowLevelPreview(const Payload&) {
  if (PreviewPlaying()) {
    RemoveAllBots();
  } else {
    state().parked = std::exchange(_characters(), {});
  }
  PreviewPlaying() = true;
  _characterJumpSpeed.clear();
  _buffCoroutine.clear();
  _botId = 1;
  _timePassed = 0;
  CreateCharacter(_botId, true);
  _botId = 2;
}

void CharacterManagerForPreview::I_HideLevelPreview(const Payload&) {
  if (!PreviewPlaying()) return;
  PreviewPlaying() = false;
  RemoveAllBots();
  RestoreGameTable();
}

void CharacterManagerForPreview::RestoreGameTable() {
  _characters() = std::exchange(state().parked, {});
  PreviewPlaying() = false;
}

// The level manager may already have put the game's lines back, so the dice leave without
// freeing cells: a free mark would land on the game's table of the same id. Held-back slider and
// spring moves and unfinished jumps go too, or they would later move a game die of the same id.
void CharacterManagerForPreview::RemoveAllBots() {
  StopAllRoutines();
  _characterIdOnLevelIndex.clear();
  const std::size_t count = _characters().size();
  for (std::size_t i = 0; i < count && !_characters().empty(); ++i) {
    const auto [id, character] = *_characters().begin();
    scene().tweens().Kill(character->transform());
    KillBot(id);
  }
}

void CharacterManagerForPreview::Update() {
  if (!PreviewPlaying()) return;
  if (_timePassed >= kSpawnInterval) {
    _timePassed = 0;
    CreateCharacter(_botId, true);
    ++_botId;
  } else {
    _timePassed += time().deltaTime;
  }
}

std::shared_ptr<LevelCell> CharacterManagerForPreview::GetLevelCellForBot() const {
  const engine::Vector2Int start = DataManager::BaseData().LevelPreviewBotStartPosition;
  return LevelManager::ContainsIndexInLevel(start) ? LevelManager::GetCellById(start) : nullptr;
}

void CharacterManagerForPreview::CreateCharacter(int id, bool enableBotAI) {
  const std::shared_ptr<LevelCell> start = GetLevelCellForBot();
  if (!start) {
    LogSystem::Log("cell for instance not found", LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    return;
  }
  ClearStartCell(*start);
  _characterIdOnLevelIndex[start->Id] = id;
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message(start->Id, id));
  if (id != _defaultPlayerId()) CreateBotController(id, start->Id, enableBotAI);

  engine::GameObject* object = scene().Instantiate("Character", &gameObject());
  Character* character = object ? object->GetComponent<Character>() : nullptr;
  if (!character) {
    LogSystem::Log("CharacterManagerForPreview: the \"Character\" template has no die",
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    if (object) scene().Destroy(object);
    DestroyController(id);
    return;
  }
  character->SetCharacterId(id);
  character->transform().localPosition = start->WorldCoordinate;
  character->StartPosition = character->CurrentCellId = character->NextCellId = start->Id;
  character->RandomJump();
  character->SetLevel(engine::Random::Range(kMinStartLevel, kMaxStartLevel + 1));
  Register(*character);
}

// Two dice on one table would each believe it holds it: a die still standing on the start cell
// makes way for the new one, as if it had reached the end.
void CharacterManagerForPreview::ClearStartCell(const LevelCell& start) {
  const std::optional<int> holder = OccupantOf(start.Id);
  if (holder && Find(*holder)) KillBot(*holder);
}

void CharacterManagerForPreview::CreateBotController(int id, engine::Vector2Int startCell, bool enableBotAI) {
  engine::GameObject* object = scene().Instantiate("BotInputForPreview", &gameObject());
  auto* controller = object ? object->GetComponent<BotInputForPreview>() : nullptr;
  if (!controller) return;  // the die stands still without one
  controller->PrepareBotAndOccupyStartPosition(startCell);
  controller->SetCharacterId(id);
  controller->SetControllerEnabled(enableBotAI);
}

// Dice that reach the far end of the preview vanish.
void CharacterManagerForPreview::ComplitingMove(int characterId, engine::Vector2Int newCellId) {
  CharacterManager::ComplitingMove(characterId, newCellId);
  const Character* character = Find(characterId);
  if (character && CharacterCanBeOnThatCell(*character, newCellId) && newCellId.x == LevelManager::MaxIndexInLevel()) {
    KillBot(characterId);
  }
}

// A controller made in the frame its die goes has not yet heard Character.Remove, and never will.
void CharacterManagerForPreview::KillBot(int characterId) {
  CharacterManager::KillBot(characterId);
  DestroyController(characterId);
}

void CharacterManagerForPreview::DestroyController(int characterId) {
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    engine::GameObject* child = gameObject().child(i);
    const auto* controller = child->GetComponent<BotInputForPreview>();
    if (controller && !child->IsDestroyed() && controller->characterId() == characterId) scene().Destroy(child);
  }
}

void CharacterManagerForPreview::GlobalDestroy(const Payload&) {
  Dispose();
  scene().Destroy(&gameObject());
}

// Going away while shown must not take the game's table with it.
void CharacterManagerForPreview::OnDestroy() {
  if (PreviewPlaying()) RestoreGameTable();
  CharacterManager::OnDestroy();
}

/*
 * Runs the cast of a level: events arrive as payloads, and characters are created, replaced,
 * levelled and removed in answer. Player and bots pass through CreateCharacter, which finds a
 * start cell, marks it, and for a bot draws a kind and sets up a controller before it takes a die
 * and registers it. Each finished move comes back through ComplitingMove, which either ends the
 * run at the finish line or extends the level and tops up the bots. Dice and controllers are drawn
 * from idle lists first and instantiated only when those are empty.
 */
#include "characters/CharacterManagerForGame.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "characters/BotController.h"
#include "characters/Character.h"
#include "core/GEMP.h"
#include "core/GameFlags.h"
#include "core/LogSystem.h"
#include "core/Payload.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"

namespace {


// Added up in long long and capped, so that large chances cannot overflow the int result.
int ChanceSum(const std::vector<Bot>& bots) {
  long long sum = 0;
  for (const Bot& bot : bots) sum += bot.AppearChance;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

}  // namespace

void CharacterManagerForGame::CreatePlayer(const Payload&) { CreateCharacter(_defaultPlayerId(), false); }

// The id is used up even when no start cell is found.
void CharacterManagerForGame::CreateBot(const Payload& data) {
  const std::vector<Bot>& bots = DataManager::CurrentLevelData().BotList;
  // Leaves before an id is spent: with no records, or none with a chance, there is no kind to
  // draw.
  if (bots.empty() || ChanceSum(bots) <= 0) return;
  // A payload that holds no bool still creates the bot, with its controller switched off.
  const bool enable = data.Is<bool>() && data.As<bool>();
  CreateCharacter(_incrementId, enable);
  ++_incrementId;
}

void CharacterManagerForGame::RemoveCharacter(const Payload& data) {
  // Goes through this class's KillCharacter, so a bot removed this way may be replaced at once.
  if (data.Is<int>()) KillCharacter(data.As<int>());
}

// Moves held back at the pause gate and buff timers belong to the level that ended.
void CharacterManagerForGame::TryAgainGame(const Payload& data) {
  StopPendingWork();
  ForgetAllMarks();
  RemoveAllBots(data);
  CreatePlayer(data);
}

void CharacterManagerForGame::SelectNewCustomize(const Payload& data) {
  if (Character* player = Player(); player && data.Is<int>()) player->UpdateDiceModel(data.As<int>());
}

const Bot* CharacterManagerForGame::ChooseBotType(const std::vector<Bot>& bots, int draw) {
  // Walks the chances as adjoining bands, taking each one passed off the draw. With chances 30 and
  // 70, a draw of 45 passes the first, becomes 15 and falls in the second.
  for (const Bot& bot : bots) {
    if (draw <= bot.AppearChance) return &bot;
    draw -= bot.AppearChance;
  }
  // With chances 20 and 30, a draw of 80 is still 30 after both records, so the last one is taken.
  return bots.empty() ? nullptr : &bots.back();
}

// The player's points scaled by the kind's coefficient, then moved up or down by an offset.
int CharacterManagerForGame::BotLevel(float playerPoints, const Bot& bot) {
  const double scaled = std::nearbyint(static_cast<double>(bot.LevelCoefficient) * playerPoints);
  // Clamped while still a double, since converting a value beyond the integer's range is
  // undefined.
  const long long base = static_cast<long long>(std::clamp(scaled, 1.0, static_cast<double>(INT_MAX)));
  // The upper bound of Range is exclusive, so equal offsets would leave nothing to draw from;
  // offsets 1 and 3 give 1 or 2.
  const int offset = bot.MinLevelOffset == bot.MaxLevelOffset ? bot.MinLevelOffset
                                                              : engine::Random::Range(bot.MinLevelOffset, bot.MaxLevelOffset);
  // An even draw decides the direction: a coefficient of 1.5 and 10 points give a base of 15, and
  // an offset of 2 makes it 17 or 13. A result below 1 is raised to 1.
  const long long level = engine::Random::Range(0, 2) == 0 ? base + offset : base - offset;
  return static_cast<int>(std::clamp<long long>(level, 1, INT_MAX));
}

void CharacterManagerForGame::CreateCharacter(int id, bool enableBotAI) {
  // An id has one die at a time: the earlier holder leaves play before a new start cell is sought.
  if (Character* old = Find(id)) {
    old->Remove();
    Unregister(*old);
  }
  const bool player = id == _defaultPlayerId();
  const std::shared_ptr<LevelCell> start = player ? GetLevelCellForPlayer() : GetLevelCellForBot();
  if (!start) {
    LogSystem::Log("cell for instance not found", LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    return;
  }
  MarkCell(start->Id, id);
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message(start->Id, id));
  // The player has no kind. A bot's is null only when the level lists none; it then gets no
  // controller and level 1.
  const Bot* kind = player ? nullptr : ChooseBotType(DataManager::CurrentLevelData().BotList, engine::Random::Range(0, 100));
  if (kind) CreateBotController(id, start->Id, enableBotAI, *kind);

  Character* character = TakeDie();
  if (!character) {
    LogSystem::Log("CharacterManager: the \"Character\" template has no die", LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    return;
  }
  character->ReturnTo(&_idleDice);
  character->SetCharacterId(id);
  character->transform().localPosition = start->WorldCoordinate;
  // All three cells start out equal, so the die stands still with no move under way. TopUpBots
  // later measures the player's climb from StartPosition.
  character->StartPosition = character->CurrentCellId = character->NextCellId = start->Id;
  if (player) {
    character->SetLevel(1);
    _baseJumpSpeed = character->AnimationStateLenght;
  } else {
    const Character* current = Player();
    // Bots are matched to the player's points at the moment they appear; without a player they are
    // levelled as for 1 point.
    character->SetLevel(kind ? BotLevel(current ? current->FragPointsCount : 1, *kind) : 1);
  }
  // Registered only after its id, cells and level are set, so a lookup by id does not meet a
  // half-prepared die.
  Register(*character);
  if (!player) ColorizeBot(*character);
}

void CharacterManagerForGame::CreateBotController(int id, engine::Vector2Int startCell, bool enableBotAI,
                                                  const Bot& kind) {
  engine::GameObject* object = TakeController();
  auto* controller = object ? object->GetComponent<BotController>() : nullptr;
  if (!controller) return;  // bots stand still until their controller exists
  controller->ReturnTo(&_idleControllers);
  controller->PrepareBotAndOccupyStartPosition(kind, startCell);
  controller->SetCharacterId(id);
  // Switched on last, when the kind, the start cell and the id are already in place.
  controller->SetControllerEnabled(enableBotAI);
}

Character* CharacterManagerForGame::TakeDie() {
  if (engine::GameObject* idle = _idleDice.Take()) {
    Character* die = idle->GetComponent<Character>();
    die->ResetAsNew();
    return die;
  }
  engine::GameObject* object = scene().Instantiate("Character", &gameObject());
  Character* character = object ? object->GetComponent<Character>() : nullptr;
  // An instance without a Character is of no use as a die and would otherwise stay behind as a
  // child.
  if (!character && object) scene().Destroy(object);
  return character;
}

engine::GameObject* CharacterManagerForGame::TakeController() {
  if (engine::GameObject* idle = _idleControllers.Take()) {
    idle->SetActive(true);
    return idle;
  }
  // Made a child of this object because DestroyController finds controllers by going through the
  // children.
  return scene().Instantiate("BotInput", &gameObject());
}

std::shared_ptr<LevelCell> CharacterManagerForGame::GetLevelCellForPlayer() const {
  const auto line = LevelManager::Level().find(DataManager::BaseData().PlayerStartPosition);
  if (line == LevelManager::Level().end()) return nullptr;
  // Bounded by the line's real length as well as the configured width; a negative width becomes 0
  // rather than a huge unsigned number.
  const std::size_t width = std::min(line->second.size(), static_cast<std::size_t>(std::max(LevelManager::ElementsInLine(), 0)));
  for (std::size_t j = 0; j < width; ++j) {
    if (line->second[j]->IsCellSafe()) return line->second[j];
  }
  return nullptr;
}

std::shared_ptr<LevelCell> CharacterManagerForGame::GetLevelCellForBot() const {
  const BaseDataObject& config = DataManager::BaseData();
  const int playerLine = PlayerPosition().x;
  const std::size_t width = static_cast<std::size_t>(std::max(DataManager::CurrentLevelData().ElementsInLine, 0));
  std::vector<std::shared_ptr<LevelCell>>& candidates = botSpawnCandidates_;
  candidates.clear();
  for (int x = playerLine + config.MinimumFrontSpawnDistanceBetweenPlayerAndBot;
       x <= playerLine + config.MaximumFrontSpawnDistanceBetweenPlayerAndBot; ++x) {
    const auto line = LevelManager::Level().find(x);
    if (line == LevelManager::Level().end()) continue;
    for (std::size_t j = 0; j < std::min(width, line->second.size()); ++j) {
      const LevelCell& cell = *line->second[j];
      if (cell.IsCellSafe() && cell.TableType != TableType::Slider && cell.CharacterId == 0) {
        candidates.push_back(line->second[j]);
        break;
      }
    }
  }
  if (candidates.empty()) return nullptr;
  std::shared_ptr<LevelCell> chosen =
      candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  candidates.clear();  // no cell outlives its line through this list
  return chosen;
}

bool CharacterManagerForGame::LandingEndsRun(const Character& character) const {
  // While the game is paused, a landing on or past the finish line does not end the run.
  return character.CurrentCellId.x >= LevelManager::FinishLine() && !GameFlags::GamePaused();
}

void CharacterManagerForGame::ComplitingMove(int characterId, engine::Vector2Int newCellId) {
  CharacterManager::ComplitingMove(characterId, newCellId);
  Character* character = Find(characterId);
  // Looked up after the base class has handled the landing, and checked for null in case the
  // character is no longer there.
  if (character && LandingEndsRun(*character)) {
    if (character->IsBot()) {
      KillBot(characterId);
    } else {
      RemoveAllBots({});
      KillPlayer();
      GEMP::Emit(EventType::InputManager::InputBlock, true);
      GEMP::Emit(EventType::Game::PlayerWin);
    }
    return;
  }
  Character* player = Player();
  // Only the player's landings extend the level, and only when the player is still on the cell
  // this move ended on.
  if (!player || characterId != _defaultPlayerId() || player->CurrentCellId != newCellId) return;
  // Looked up only for the player: a cell off the store would be made for the asking.
  const std::shared_ptr<LevelCell> cell = LevelManager::GetCellById(newCellId);
  GEMP::Emit(EventType::Level::GenerateLine, 1);
  TopUpBots(*player);
  if (cell->TableType == TableType::Money) {
    player->PickUpItem();
    GEMP::Emit(EventType::Player::ItemConsumed, Payload(player, cell.get()));
    ResourceManager::AddResourceByType(ResourceManager::ResourceType::MONEY, 1, true);
  }
}

// One landing creates as many bots as the thresholds passed call for, none near the finish.
void CharacterManagerForGame::TopUpBots(const Character& player) {
  if (player.CurrentCellId.x >= LevelManager::FinishLine()) return;
  const BaseDataObject& config = DataManager::BaseData();
  const int climbed = player.CurrentCellId.x - player.StartPosition.x;
  for (std::size_t i = 0; i < config.BotStarts.size(); ++i) {
    // Threshold i asks for i + 1 bots, and the count includes the player. With thresholds 5 and
    // 10, a lone player 12 lines up gets a bot for the first (1 <= 1) and another for the second
    // (2 <= 2); at 7 lines only the first applies.
    if (climbed >= config.BotStarts[i] && BotsMayStillCome() && _characters().size() <= i + 1) {
      CreateBot(Payload(true));
    }
  }
}

bool CharacterManagerForGame::BotsMayStillCome() const {
  return DataManager::BaseData().BotLevelEndCreatingOffset + PlayerPosition().x < LevelManager::FinishLine();
}

// Every bot lost is replaced ahead of the player until the player nears the finish, and while
// the level plays: a won or lost level's field takes no new dice.
void CharacterManagerForGame::KillCharacter(int characterId) {
  CharacterManager::KillCharacter(characterId);
  if (characterId != _defaultPlayerId() && BotsMayStillCome() && !gamePaused()) CreateBot(Payload(true));
}

// A controller made in the frame its bot dies has not yet heard Character.Remove, and never will:
// the manager that made it takes it out of play with the bot.
void CharacterManagerForGame::KillBot(int characterId) {
  CharacterManager::KillBot(characterId);
  DestroyController(characterId);
}

void CharacterManagerForGame::DestroyController(int characterId) {
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    engine::GameObject* child = gameObject().child(i);
    auto* controller = child->GetComponent<BotController>();
    if (!controller || child->IsDestroyed() || !child->activeSelf()) continue;  // idle ones have no bot
    // The controller is asked to go idle first and is destroyed only when GoIdle returns false.
    if (controller->ControlledCharacterId() == characterId && !controller->GoIdle()) scene().Destroy(child);
  }
}

void CharacterManagerForGame::KillPlayer() {
  GEMP::Emit(EventType::Game::Pause);
  CharacterManager::KillPlayer();
  if (PlayerPosition().x < LevelManager::FinishLine()) GEMP::Emit(EventType::Game::PlayerLose);
}

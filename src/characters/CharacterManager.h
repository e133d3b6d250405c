#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BusSubscription.h"
#include "core/GameSession.h"
#include "core/IEventBase.h"
#include "core/Pool.h"
#include "engine/math/Vector2Int.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Character;
class LevelCell;
class Payload;
struct Buff;

namespace engine {
class Material;
}

// The rules of play shared by the game, tutorial and preview managers: move requests become
// jumps, landings resolve water, traps, fights, sliders, buffs and collapsing tables, points raise
// tiers, bots are coloured by their lead over the player, and a dead player can come back.
class CharacterManager : public engine::Component {
 public:
  enum class Position : int { Left = -1, Forward = 0, Right = 1 };
  enum class DiceColor : int { VeryLow = 0, Low = 1, Player = 2, Warning = 3, Danger = 4 };

  static constexpr float kSliderSpeedUp = 0.0125f;
  static constexpr float kSpringArc = 7;
  static constexpr float kJumpArc = 1;
  static constexpr float kBuffPausePoll = 0.1f;
  static constexpr const char* kMaterialPrefix = "dicematerial_";

  // The running game's dice, shared by every manager.
  struct State {
    // Every die in play, by id; shared by all managers.
    std::map<int, Character*> _characters;
    // The game's dice while the level preview has the table.
    std::map<int, Character*> parked;
    int _defaultPlayerId = -1;
    std::shared_ptr<engine::Material> PlayerColor;
    // One model per skin and tier, keyed by model name; remade by every manager that starts.
    std::unique_ptr<Pool<std::string>> DicesPool;
    CharacterManager* _poolOwner = nullptr;
  };
  static State& state() { return GameSession::Get<State>(); }
  static std::map<int, Character*>& _characters() { return state()._characters; }
  static int& _defaultPlayerId() { return state()._defaultPlayerId; }
  static std::shared_ptr<engine::Material>& PlayerColor() { return state().PlayerColor; }
  static std::unique_ptr<Pool<std::string>>& DicesPool() { return state().DicesPool; }

  std::vector<std::shared_ptr<engine::Material>> DiceColors;

  // The player's cell, or (0, 0) while the table holds no player die.
  static engine::Vector2Int PlayerPosition();
  static int PlayerLevel();
  static Character* Find(int characterId);
  // A die that is destroyed takes itself out of the table, so no manager finds it afterwards.
  static void Forget(const Character& die);
  static Character* Player() { return Find(_defaultPlayerId()); }
  static const char* ColorName(DiceColor color);

  void Left(const Payload& data);
  void Forward(const Payload& data);
  void Right(const Payload& data);
  void TableDestroyed(const Payload& data);
  void RemoveAllBots(const Payload& data);
  void PauseGame(const Payload& data);
  void PlayGame(const Payload& data);
  void ContinueGame(const Payload& data);

  virtual void ComplitingMove(int characterId, engine::Vector2Int newCellId);
  virtual void KillCharacter(int characterId);
  virtual void KillPlayer();
  virtual void KillBot(int characterId);
  bool CharacterCanBeOnThatCell(const Character& character, engine::Vector2Int cellId) const;
  void ColorizeBot(Character& bot);
  void ColorizeAllBots();
  virtual void Dispose();
  // Enters a new die in the table and in this manager's maps.
  void Register(Character& character);
  // Records the die on the cell and announces it.
  void Occupy(Character& character, engine::Vector2Int cellId);
  // Records a die on a cell without announcing it.
  void MarkCell(engine::Vector2Int cellId, int characterId);
  // Forgets every die's cell.
  void ForgetAllMarks();
  // Takes a die out of the table and this manager's maps; the die itself is left as it is.
  void Unregister(Character& character);

  bool gamePaused() const { return _gamePaused; }
  float jumpDuration(const Character& character) const;
  // Which die stands on a cell, as this manager has recorded it.
  std::optional<int> OccupantOf(engine::Vector2Int cellId) const;

 protected:
  virtual IEventBase& Listener() = 0;

  void Start() override;
  void OnDestroy() override;

  // True when the die's landing ends its run (the game's finish line): it is not carried on by a
  // slider or a spring.
  virtual bool LandingEndsRun(const Character&) const { return false; }
  void PreparingMove(Position nextPos, int characterId, engine::Vector2Int newCellId);
  void MoveCharacter(int characterId, engine::Vector2Int target);
  // Stops the moves held back at the pause gate and every buff routine.
  void StopPendingWork();
  void ProgressCharacter(Character& character, float points);
  void ColorizeAfterGain(Character& character);
  // Removes the die's mark from its current cell; false when the cell is not marked with it.
  bool ForgetMark(const Character& character);

  int _incrementId = 1;
  float _baseJumpSpeed = 0.1333333f;
  std::map<Character*, std::optional<engine::RoutineHandle>> _buffCoroutine;
  std::map<Character*, float> _characterJumpSpeed;
  std::map<engine::Vector2Int, int> _characterIdOnLevelIndex;
  std::function<void()> _onPlayGameEvent;
  bool _gamePaused = false;

 private:
  // True when the mover won and now holds the cell.
  bool CharacterConflictResolver(Character& mover, engine::Vector2Int cellId);
  void RideSlider(Character& character, engine::Vector2Int cellId);
  void ApplyBuff(Character& character, std::shared_ptr<LevelCell>& cell);
  void SpringJump(Character& character, std::shared_ptr<LevelCell>& cell);
  engine::Routine StartBuff(Character* character, std::shared_ptr<LevelCell> buffCell);
  void BuffEnded(Character& character);
  void StopBuffRoutine(Character& character);
  engine::Routine MoveWhenPlaying(Position direction, int characterId, engine::Vector2Int target);
  void DelayMove(Position direction, int characterId, engine::Vector2Int target);
  void Release(Character& character);
  std::shared_ptr<LevelCell> FindContinueCell(int startLine) const;
  void RevivePlayerOn(Character& player, const std::shared_ptr<LevelCell>& cell);
  void LoadModelsAndColors();
  static const Buff* BuffRecord(int kind);

  static CharacterManager*& _poolOwner() { return state()._poolOwner; }
  // Springs are taken all through a level; the list keeps its room, and holds no cell after.
  std::vector<std::shared_ptr<LevelCell>> springLandings_;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "characters/CharacterSnapshot.h"
#include "core/GameSession.h"
#include "core/PayloadObject.h"
#include "data/Dice.h"
#include "data/DiceCustomize.h"
#include "data/TableType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class DieFeedback;
class IdleObjects;

namespace engine {
class GameObject;
class Image;
class Material;
class MeshRenderer;
class Slider;
class Text;
}  // namespace engine

// The die on the board, the player's and every bot's alike. It decides no rules: the character
// managers move it, judge its fights and kill it. It owns the arithmetic of points and tiers, the
// buff countdown shown on its ring and the choice of its die model.
class Character : public engine::Component, public PayloadObject {
 public:
  enum class Position : int { Left = -1, Right = 1 };

  struct BuffColors {
    ::TableType Buff = ::TableType::Empty;
    engine::GameObject* Icon = nullptr;
    engine::Color BuffBarColor;
    engine::Color MainCircleColor;
    engine::Color OutLineColor;
    bool EnableLevelText = true;
  };

  static constexpr float kJumpSeconds = 0.1333333f;
  static constexpr float kEffectSeconds = 0.25f;
  static constexpr float kBlinkSeconds = 0.25f;
  static constexpr float kBlinkLead = 2;
  static constexpr int kBlinks = 4;
  static constexpr float kBuffImageStep = 0.7f;

  // Parts of the character resource.
  engine::GameObject* Canvas = nullptr;
  engine::Image* MainCircle = nullptr;
  engine::Image* MainCircleOutline = nullptr;
  engine::Image* BuffCircle = nullptr;
  engine::Image* BuffCircleBar = nullptr;
  engine::Image* BuffCircleOutline = nullptr;
  engine::Text* LevelText = nullptr;
  engine::Image* BuffImage = nullptr;
  engine::GameObject* ShieldBuff = nullptr;
  engine::GameObject* SpringBuff = nullptr;
  engine::GameObject* WingsBuff = nullptr;
  engine::GameObject* PickUpEffect = nullptr;
  engine::GameObject* DeathEffect = nullptr;
  engine::GameObject* LevelUpEffect = nullptr;
  DieFeedback* Feedback = nullptr;  // may be unset: the die then shows no landings, tumbles or gains
  engine::Slider* ProgressSlider = nullptr;
  engine::Image* Icon = nullptr;
  std::vector<BuffColors> BuffColorsList;  // rows Empty, Buf1, Buf2, Buf3
  // Only the player's die shows these: a ring on its table, a pointer over its label and its
  // disc's outline in this colour, so it is told from the bots at a glance.
  engine::GameObject* PlayerMark = nullptr;
  engine::GameObject* PlayerPointer = nullptr;
  engine::Color PlayerOutlineColor = engine::Color::White();
  // Shown on a bot that beats the player in a fight, whoever jumps: a shape, not a colour.
  engine::Image* ThreatMark = nullptr;

  float FragPointsCount = 0;
  int CharacterId = -1;
  float AnimationStateLenght = 0.5f;
  bool IsMovingNow = false;
  engine::GameObject* DiceObject = nullptr;
  engine::MeshRenderer* DiceMesh = nullptr;
  engine::Vector2Int CurrentCellId;
  engine::Vector2Int NextCellId;
  ::TableType CurrentBuff = ::TableType::Empty;
  Dice CurrentDice;
  engine::Vector2Int StartPosition;
  engine::Vector3 BuffImageStartPosition;
  bool IsSpringFlying = false;

  // The running game's player score.
  struct State {
    // 1 at the start of a run.
    int PlayerScore = 1;
  };
  static State& state() { return GameSession::Get<State>(); }
  static int& PlayerScore() { return state().PlayerScore; }

  bool IsBot() const { return CharacterId >= 0; }
  void SetMaterial(std::shared_ptr<engine::Material> material) { _newMaterial = std::move(material); }
  const std::shared_ptr<engine::Material>& material() const { return _newMaterial; }
  static std::optional<Dice> CalculateDice(int level);

  void SetCharacterId(int newId);
  void SetLevel(int level);
  void RandomJump() {}

  void UpdateLevelText(float fragPoints);
  void LevelUp(float fragPoints) { UpdateLevelText(fragPoints); }
  void SetDiceModel(const DiceCustomize* newCustomize);
  void UpdateDiceModel(int modelIndex);

  void BuffReceive(::TableType buff);
  void BuffTimeout();

  void PickUpItem();
  // The die lost a fight and is sent off along `direction`; only its look changes.
  void KnockOff(engine::Vector3 direction);
  void TurnOffAllEffects();
  void RandomDie();
  void RevivePlayer();
  void Remove();
  // Where the die goes once its death effect has played; without one it is destroyed.
  void ReturnTo(IdleObjects* idle) { _idle = idle; }
  // A die dealt again: its parts as they were made, shown, with no id, points, buff, colour,
  // model or routine, as a new one comes from the template.
  void ResetAsNew();
  void PlayerLoseGame();
  // The player's die between its loss (or win) and a revive: it stays on its table but plays no part.
  bool IsDead() const { return _dead; }
  void EnableLevelText(bool state);
  void SetMeshMaterial(std::shared_ptr<engine::Material> material);
  void SetThreat(bool threat);
  bool IsThreat() const;

  // {"CharacterId", "cell": [x, y], "points", "tier", "buff", "moving"}
  nlohmann::json ToJson() const override;

  const DiceCustomize& customize() const { return _customize; }
  bool buffTimerRunning() const { return _buffCoroutine && IsRoutineRunning(*_buffCoroutine); }

  // The die model's key in the models pool: skin prefix and tier name.
  static std::string ModelKey(const DiceCustomize& customize, DiceType type);
  static const char* TierName(DiceType type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine BuffTimer(float time);
  engine::Routine BuffHighlighter(float time);
  engine::Routine HideModelLater();
  engine::Routine DestroyLater();
  engine::Routine ApplyMaterialNextFrame(std::shared_ptr<engine::Material> material);

  void ApplyMaterial();
  void ReturnModelToPool();
  void StopBuffRoutines();
  void StopBlinking();
  void ShowRing(bool shown);
  void PaintLabel();
  void SetProgress();
  void PlaceBuffImage();
  void ShowPlayerMark();
  const BuffColors* Row() const;
  engine::Color _outlineColor() const;
  engine::Color _buffBarColor() const;
  engine::Color _mainCircleColor() const;

  std::shared_ptr<engine::Material> _newMaterial;
  CharacterSnapshot _asMade;
  IdleObjects* _idle = nullptr;
  bool _dead = false;
  engine::Color _botOutlineColor = engine::Color::White();
  std::map<::TableType, BuffColors> _buffDic;
  std::optional<engine::RoutineHandle> _buffCoroutine;
  std::optional<engine::RoutineHandle> _blinkCoroutine;
  DiceCustomize _customize;
  int _currentCustomizeIndex = 0;
};

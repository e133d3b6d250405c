#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Character;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// What a die shows of what happens to it, and nothing more: a squash and a puff of dust when it
// lands on a table, a splash on water, a tumble off the board when it loses a fight, a sink when
// it falls in, a short flash, and a "+N" rising where it earns points. It reads the die and the
// field and decides no rule; the die's way out only keeps the die's object a little longer after
// the rules are done with it. Every part is made with the die and reused; the puffs, the flash
// and the "+N" stay where they started while the die hops on.
class DieFeedback : public engine::Component {
 public:
  static constexpr float kSquashSeconds = 0.22f;
  static constexpr float kDustSeconds = 0.45f;
  static constexpr float kSplashSeconds = 0.6f;
  static constexpr float kFlashSeconds = 0.25f;
  static constexpr float kGainSeconds = 0.9f;
  static constexpr float kKnockOffSeconds = 0.6f;
  static constexpr float kSinkSeconds = 0.4f;

  enum class Exit { None, KnockedOff, Sinking };

  // Parts of the character resource: a ring of dust, and a splash holding its crown of drops
  // and the ripple it leaves on the water.
  engine::GameObject* Dust = nullptr;
  engine::GameObject* Splash = nullptr;
  engine::GameObject* Crown = nullptr;
  engine::GameObject* Ripple = nullptr;
  engine::GameObject* Flash = nullptr;
  engine::GameObject* GainPop = nullptr;
  engine::Text* GainText = nullptr;

  // The die lost a fight, pushed along `direction`: its way out tumbles it off the table.
  void KnockOff(engine::Vector3 direction);
  // Starts the die's way out; None when it has none and simply vanishes.
  Exit Leave();
  bool leaving() const { return _exit != Exit::None; }
  void ShowGain(float points);
  // The model back in the pose it was dealt in, for the pool or a revive.
  void SettleModel();
  // As made: nothing playing.
  void Reset();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A part left where it started while the die hops on: its time into its play (below 0 when
  // idle) and where it plays.
  struct Pinned {
    float time = -1;
    engine::Vector3 at;
    bool playing() const { return time >= 0; }
  };
  using Play = void (DieFeedback::*)();

  void Landed();
  void Begin(Pinned& pinned, engine::GameObject* part, engine::Vector3 at, Play play);
  void StartDust();
  void StartSplash();
  void StartFlash();
  void PlaySquash(float dt);
  void PlayExit(float dt);
  // The pinned parts are placed after the tweens have moved the die, or they would trail it by
  // a frame's hop.
  void KeepPinnedPartsPlaying();
  engine::Routine PlayPinnedParts();
  bool PinnedPartsPlaying() const { return _dust.playing() || _splash.playing() || _flash.playing() || _gain.playing(); }
  void AdvancePinnedParts(float dt);
  void PlayDust();
  void PlaySplash();
  void PlayFlash();
  void PlayGain();
  void TakeModelPose();
  void Pin(engine::GameObject* part, engine::Vector3 world) const;
  static bool IsWater(engine::Vector2Int cellId);
  static float Progress(float time, float length);

  Character* _character = nullptr;
  bool _wasMoving = false;
  float _squash = -1;
  Exit _exit = Exit::None;
  float _exitTime = 0;
  bool _knocked = false;
  engine::Vector3 _knockDirection;
  bool _posed = false;
  engine::Vector3 _modelPosition;
  engine::Quaternion _modelRotation;
  Pinned _dust, _splash, _flash, _gain;
  engine::Vector3 _gainScale = engine::Vector3::One();
  engine::Color _gainColor, _gainOutline;
  std::optional<engine::RoutineHandle> _pinning;
};

#pragma once

#include <string_view>

#include "core/GameSession.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

// Dissolves the win view's arrow in: "_DisolveAmount" of the renderer's own material runs from 1
// down to the shared target at `Speed` per second. Switching the object off rewinds it, so the
// next showing plays again.
class ArrowDisolver : public engine::Component {
 public:
  static constexpr std::string_view kDisolveProperty = "_DisolveAmount";

  // Shared by the running game's arrows.
  struct State {
    // The target of every arrow at once.
    float _newDisolve = 0;
  };
  static State& state() { return GameSession::Get<State>(); }
  static float& _newDisolve() { return state()._newDisolve; }
  float Speed = 10;

  // Jumps to the target, for a win view whose animation was cut short.
  void ForceFinish();
  float currentDisolve() const { return _currentDisolve; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Write(float value);

  engine::MeshRenderer* _renderer = nullptr;
  float _currentDisolve = 1;
};

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class ArrowDisolver;

// Cuts the win view's show short (arrow, confetti, rolling die) and sets it up again.
class WinViewAnimationFinisher : public engine::Component {
 public:
  static constexpr const char* kForceFinish = "ForceFinish";

  // Set by the layout.
  ArrowDisolver* Arrow = nullptr;
  engine::Animator* DiceRotateAnimator = nullptr;
  engine::GameObject* ConfettiParticles = nullptr;

  void ForceStop();
  void ResetParams();
};

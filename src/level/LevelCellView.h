#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
}  // namespace engine

// The visual object of one table, pooled and reused by the level managers: shows the table's
// item, plays the pick-up effect and the collapse, and stands again when taken from its pool.
class LevelCellView : public engine::Component {
 public:
  static constexpr const char* kStateParameter = "State";  // 0 standing, 1 collapsing

  // Parts set by the table's template; each may be absent.
  engine::GameObject* Buff = nullptr;         // the item (buff or coin)
  engine::GameObject* BuffEffect = nullptr;   // the pick-up effect
  engine::Animator* DestroyAnimator = nullptr;  // tables that collapse

  // Hides the item with a small vibration and shows the pick-up effect.
  void ConsumeBuff();
  // Plays the collapse: the collider turns solid and "State" goes to 1.
  void Destroy();

  bool instanced() const { return instanced_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::BoxCollider* Collider() const;

  bool instanced_ = false;
};

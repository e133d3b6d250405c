#pragma once

#include <vector>

namespace engine {

class BoxCollider;
class Scene;

// Trigger overlaps, looked for once a frame after the tweens have moved things. A pair counts when
// one side's object carries a Rigidbody and at least one side is a trigger; both sides' objects
// hear OnTriggerEnter when the pair starts to overlap and OnTriggerExit when it stops. A collider
// that is disabled, deactivated or destroyed leaves its pairs without an exit call.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
  void Step();

 private:
  struct Pair {
    BoxCollider* body;
    BoxCollider* other;
    friend bool operator==(const Pair&, const Pair&) = default;
  };

  Scene& scene_;
  std::vector<Pair> touching_;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

// Objects that left play and wait, inactive under their parent, to be dealt again: the game's
// dice and bot controllers come and go all through a level, and making them anew each time
// would cost a template's worth of allocations.
class IdleObjects {
 public:
  // Holds the object inactive; one already held is not held twice.
  void Give(engine::GameObject& object);
  // The object given last, still inactive, its started components due to start again; nullptr
  // when none waits.
  engine::GameObject* Take();
  // Drops an object that is being destroyed.
  void Forget(engine::GameObject& object);
  std::size_t size() const { return idle_.size(); }

 private:
  std::vector<engine::GameObject*> idle_;
};

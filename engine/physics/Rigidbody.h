#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks an object that moves through the world (a die). Overlaps are only looked for between a
// body's colliders and the other colliders, so the cost of a frame follows the bodies, not the
// tables.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;
};

}  // namespace engine

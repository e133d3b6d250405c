#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector3.h"

// The code-written clips of the tables: a collapsing table's controller and the idle turn of an item.
class TableAnimations {
 public:
  static constexpr const char* kStanding = "Standing";
  static constexpr const char* kCollapsing = "Collapsing";
  static constexpr float kCollapseSeconds = 0.5f;
  static constexpr float kCollapseDepth = 2.2f;
  static constexpr float kCollapseTilt = 32;  // degrees

  // States Standing and Collapsing, entered when the integer "State" is 0 and 1. The clips pose
  // the animator's own object, so it goes on the table's body, never on the pooled root the
  // level places.
  static std::shared_ptr<const engine::AnimatorController> Collapse();
  // A slow turn with a bob about `rest`, looping, for the object it plays on.
  static engine::AnimationClip Hover(engine::Vector3 rest);
};

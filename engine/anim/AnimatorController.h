#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// States with a clip each, and transitions from any state taken when an integer or boolean
// parameter holds a value (a boolean reads as 0 or 1).
struct AnimatorController {
  struct Transition {
    std::string parameter;
    int value = 0;
    std::string toState;
  };

  std::string defaultState;
  std::map<std::string, AnimationClip, std::less<>> states;
  std::vector<Transition> transitions;
};

}  // namespace engine

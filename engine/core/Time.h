#pragma once

#include <cstdint>

namespace engine {

// Game time of one scene. It advances only when the scene steps a frame, so a paused or slow
// machine never fast-forwards the game.
struct Time {
  double time = 0;        // seconds of game time since the scene began
  float deltaTime = 0;    // length of the current frame
  std::int64_t frameCount = 0;
};

}  // namespace engine

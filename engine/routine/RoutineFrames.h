#pragma once

#include <cstddef>

namespace engine {

// Storage for routine frames. Routines start all through play (a bot's next move, a buff's
// countdown, a die's last effect), each with a frame of its own: frames that end wait on a free
// list of their size for the next routine instead of going back to the heap. Sanitized builds
// take every frame from the heap, so a frame used after its end is still caught.
class RoutineFrames {
 public:
  RoutineFrames() = delete;

  static void* Allocate(std::size_t size);
  static void Release(void* frame, std::size_t size) noexcept;
};

}  // namespace engine

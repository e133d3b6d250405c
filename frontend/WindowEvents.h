#pragma once

#include <optional>

namespace frontend {

// What the window's events ask of the loop that drives the game, gathered over one poll.
struct WindowEvents {
  bool quit = false;
  std::optional<bool> pause;  // true: focus lost or minimised; false: back
  bool toggleFullscreen = false;
  bool resized = false;
  bool exposed = false;  // the window's pixels were lost and want drawing again
};

}  // namespace frontend

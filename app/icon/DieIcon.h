#pragma once

#include <cstdint>
#include <vector>

// The game's icon: the player's die, drawn by the game's own renderer on a transparent ground.
// Needs a current GL ES 3 context at least `size` pixels square.
class DieIcon {
 public:
  // RGBA, four bytes a pixel, top row first, `size` x `size`.
  static std::vector<std::uint8_t> Render(int size);
};

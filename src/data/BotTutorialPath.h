#pragma once

#include <vector>

#include "engine/math/Vector2Int.h"

// A scripted tutorial bot; the first cell of Path is where it starts.
struct BotTutorialPath {
  int Level = 0;
  std::vector<engine::Vector2Int> Path;
  std::vector<float> DelayAfterMove;    // only the first entry is used, after every move
  int StartMovingWhenPlayerOnCell = 0;  // the line the player must land on before the bot moves
};

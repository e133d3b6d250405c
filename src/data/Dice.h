#pragma once

#include <string>

#include "data/DiceType.h"

// A die shape and the level points it covers, both bounds included.
struct Dice {
  std::string Name;
  DiceType Type = DiceType::d4;
  int MinLevel = 0;
  int MaxLevel = 0;
};

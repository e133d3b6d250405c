#pragma once

#include <string>

#include "data/BotType.h"

// One kind of bot a level may spawn.
struct Bot {
  std::string Name;
  BotType Type = BotType::Weak;
  int AppearChance = 0;  // weight when a new bot's kind is drawn
  float MinJumpLatency = 0;
  float MaxJumpLatency = 0;
  float LevelCoefficient = 0;  // scales the player's level points into the bot's level
  int MinLevelOffset = 0;
  int MaxLevelOffset = 0;
};

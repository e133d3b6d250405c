#pragma once

#include <nlohmann/json.hpp>

#include "assets/BuiltInConfig.h"

// The shipped configuration with every cell of the zigzag a table and nothing else on the field,
// so alternate taps always land, and one bot standing in the way that never moves. The finish is
// drawn from finishLine and finishLine + 1.
inline nlohmann::json ZigzagConfig(int finishLine) {
  nlohmann::json config = nlohmann::json::parse(BuiltInConfigText());
  config["BotStarts"] = {0};
  config["MinimumFrontSpawnDistanceBetweenPlayerAndBot"] = 5;
  config["MaximumFrontSpawnDistanceBetweenPlayerAndBot"] = 6;
  config["BotLevelEndCreatingOffset"] = 6;  // never a bot spawned past the finish
  for (auto& level : config["LevelDatasList"]) {
    level["ChanceOfSecondTableAppear"] = 100;
    level["MinimumLevelLength"] = finishLine;
    level["MaximumLevelLength"] = finishLine + 1;
    for (const char* list : {"BuffList", "UnsafeZoneList", "CustomZoneList"}) {
      for (auto& entry : level[list]) {
        entry["AppearChance"] = 0;
        if (entry.contains("SecondAppearChance")) entry["SecondAppearChance"] = 0;
      }
    }
    nlohmann::json bot = level["BotList"][0];
    bot["AppearChance"] = 100;
    bot["LevelCoefficient"] = 1;
    bot["MinLevelOffset"] = bot["MaxLevelOffset"] = 0;
    bot["MinJumpLatency"] = bot["MaxJumpLatency"] = 1000;
    level["BotList"] = nlohmann::json::array({bot});
  }
  return config;
}

#pragma once

#include <string>
#include <vector>

#include "core/AchievementType.h"

// One achievement ladder: the score thresholds of its steps, in order.
struct Achievement {
  AchievementType Type = AchievementType::CurrentKill;
  std::vector<int> Levels;
  std::string Name;
  std::string Description;
};

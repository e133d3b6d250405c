#pragma once

#include "core/AchievementType.h"

// Met once the ladder of Type has passed its step Level (counted from 0).
struct CustomizeRequirement {
  AchievementType Type = AchievementType::CurrentKill;
  int Level = 0;
};

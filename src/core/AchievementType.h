#pragma once

#include <cstdint>

// Also the index of a ladder in the configuration and of the saved level and score lists.
enum class AchievementType : std::int32_t {
  CurrentKill = 0,
  TotalKill = 1,
  CurrentJump = 2,
  TotalJump = 3,
  DayRunsInRow = 4,
  OpenZone = 5,
};

constexpr int kAchievementTypeCount = 6;

constexpr bool IsDefined(AchievementType type) {
  return type >= AchievementType::CurrentKill && type <= AchievementType::OpenZone;
}

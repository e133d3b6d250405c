#pragma once

#include <cstdint>

// Also the index of the upgrade in the configuration and of its saved level.
enum class Upgrade : std::int32_t { OfflineIncome = 0, BuffTime = 1, Level = 2 };

constexpr int kUpgradeCount = 3;

constexpr bool IsDefined(Upgrade upgrade) { return upgrade >= Upgrade::OfflineIncome && upgrade <= Upgrade::Level; }

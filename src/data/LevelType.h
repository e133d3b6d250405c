/*
 * Numbers the level kinds and tells whether a value is one.
 */
#pragma once

#include <cstdint>

enum class LevelType : std::int32_t { Standart = 0, Bonus = 1 };

constexpr bool IsDefined(LevelType type) { return type == LevelType::Standart || type == LevelType::Bonus; }

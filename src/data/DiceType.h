/*
 * Die shapes numbered without gaps, so a range test validates them.
 */
#pragma once

#include <cstdint>

enum class DiceType : std::int32_t { d4 = 0, d6 = 1, d8 = 2, d12 = 3, d20 = 4, d32 = 5 };

constexpr bool IsDefined(DiceType type) { return type >= DiceType::d4 && type <= DiceType::d32; }

/*
 * Numbers the locations; the range check needs them without gaps.
 */
#pragma once

#include <cstdint>

enum class LocationType : std::int32_t { Base = 0, Neon = 1, Glow = 2 };

constexpr bool IsDefined(LocationType type) { return type >= LocationType::Base && type <= LocationType::Glow; }

/*
 * Defines the advertisement kinds; their explicit numbers are what message JSON contains.
 */
#pragma once

#include <cstdint>

enum class ADType : std::int32_t { Rewarded = 0, NonSkippable = 1, Interstitial = 2 };

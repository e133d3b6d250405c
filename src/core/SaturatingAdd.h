#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Counters stop at the limits of their type instead of wrapping round: a count that wrapped
// negative would be saved, and lock again what it had unlocked.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  constexpr T kMax = std::numeric_limits<T>::max();
  constexpr T kMin = std::numeric_limits<T>::min();
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return static_cast<T>(a + b);
}

/*
 * Provides an integer 2D vector that can key ordered and hashed containers; ordering compares x
 * first, then y.
 */
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

struct Vector2Int {
  int x = 0;
  int y = 0;

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
  friend constexpr auto operator<=>(Vector2Int a, Vector2Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(engine::Vector2Int v) const noexcept {
    // x fills the upper 32 bits and y the lower; the unsigned cast stops a negative y from
    // spreading over x.
    return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
  }
};

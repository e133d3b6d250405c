/*
 * Serves random numbers from one process-wide source, created with a fresh seed on first use.
 * Seed, Unseed and Install each replace it, and the next draw comes from the new one.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

class MersenneSource final : public RandomSource {
 public:
  explicit MersenneSource(std::uint64_t seed) : engine_(seed) {}

  int NextInt(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: a range of 1 to 7 yields 1 to 6. The
    // check above keeps the upper end from falling below the lower.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }

  float NextFloat(float minInclusive, float maxInclusive) override {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw from the closed range: 2^24 steps over [0, 1] hit both ends.
    constexpr std::uint32_t kSteps = 1u << 24;
    // A float holds every integer up to 2^24 exactly, so the conversion loses nothing.
    float unit = static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_)) / kSteps;
    // lerp, not min + (max - min) * unit: that can round past max or never reach it.
    return std::lerp(minInclusive, maxInclusive, unit);
  }

 private:
  std::mt19937_64 engine_;
};

std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::unique_ptr<RandomSource>& Current() {
  static std::unique_ptr<RandomSource> source = std::make_unique<MersenneSource>(FreshSeed());
  return source;
}

}  // namespace

RandomSource& Random::Source() { return *Current(); }

void Random::Seed(std::uint64_t seed) { Current() = std::make_unique<MersenneSource>(seed); }

void Random::Unseed() { Current() = std::make_unique<MersenneSource>(FreshSeed()); }

std::unique_ptr<RandomSource> Random::Install(std::unique_ptr<RandomSource> source) {
  std::unique_ptr<RandomSource> previous = std::move(Current());
  // Source() dereferences whatever is installed here, so it must not be null.
  Current() = std::move(source);
  return previous;
}

}  // namespace engine

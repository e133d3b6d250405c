#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The source behind Random. Tests install one that plays chosen rolls.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  virtual int NextInt(int minInclusive, int maxExclusive) = 0;
  // Uniform in [minInclusive, maxInclusive].
  virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

// The one process-wide random source: unseeded by default, seedable from the command line.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive) { return Source().NextInt(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) { return Source().NextFloat(minInclusive, maxInclusive); }
  static float Value() { return Range(0.0f, 1.0f); }

  static void Seed(std::uint64_t seed);
  static void Unseed();
  // Installs a source and returns the previous one, so a test can put it back.
  static std::unique_ptr<RandomSource> Install(std::unique_ptr<RandomSource> source);

 private:
  static RandomSource& Source();
};

}  // namespace engine

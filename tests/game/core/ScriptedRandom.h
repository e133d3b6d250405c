#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Installs a random source that plays the given integer rolls and records the ranges asked
// for; the previous source comes back when it goes out of scope.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<int> rolls) {
    auto source = std::make_unique<Source>(std::move(rolls));
    source_ = source.get();
    previous_ = engine::Random::Install(std::move(source));
  }
  ~ScriptedRandom() { engine::Random::Install(std::move(previous_)); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  const std::vector<std::pair<int, int>>& ranges() const { return source_->ranges; }

 private:
  struct Source final : engine::RandomSource {
    explicit Source(std::vector<int> rolls) : rolls(rolls.begin(), rolls.end()) {}
    int NextInt(int minInclusive, int maxExclusive) override {
      ranges.emplace_back(minInclusive, maxExclusive);
      if (rolls.empty()) throw std::logic_error("ScriptedRandom: out of rolls");
      int roll = rolls.front();
      rolls.pop_front();
      return roll;
    }
    float NextFloat(float minInclusive, float) override { return minInclusive; }

    std::deque<int> rolls;
    std::vector<std::pair<int, int>> ranges;
  };

  Source* source_;
  std::unique_ptr<engine::RandomSource> previous_;
};

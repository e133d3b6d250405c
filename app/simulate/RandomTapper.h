#pragma once

#include <cstdint>
#include <random>

#include "app/simulate/PlayerModel.h"

// Taps either side at random, a random moment after each landing: the floor every other model
// must beat.
class RandomTapper : public PlayerModel {
 public:
  RandomTapper(std::uint64_t seed, double shortestDelay, double longestDelay);

  std::optional<Tap> Decide(const Character& player, double sinceReady) override;

 private:
  // In [0, 1), mapped by our own code so a seed taps the same everywhere.
  double NextUnit();
  void DrawDelay();

  std::mt19937_64 random_;
  double shortestDelay_;
  double longestDelay_;
  double delay_ = 0;
};

/*
 * Waits out a random delay, then taps a random side; the next delay is drawn before the side, and
 * that order fixes what a seed plays.
 */
#include "app/simulate/RandomTapper.h"

RandomTapper::RandomTapper(std::uint64_t seed, double shortestDelay, double longestDelay)
    : random_(seed), shortestDelay_(shortestDelay), longestDelay_(longestDelay) {
  DrawDelay();
}

std::optional<PlayerModel::Tap> RandomTapper::Decide(const Character&, double sinceReady) {
  if (sinceReady < delay_) return std::nullopt;
  DrawDelay();
  return NextUnit() < 0.5 ? Tap::Left : Tap::Right;
}

// 53 bits fit a double exactly, so nothing rounds up to 1.
double RandomTapper::NextUnit() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

void RandomTapper::DrawDelay() { delay_ = shortestDelay_ + (longestDelay_ - shortestDelay_) * NextUnit(); }

/*
 * Hands out one process-wide clock: the one last given to Use, or a system clock built at the
 * first request.
 */
#include "progression/WallClock.h"

#include "progression/SystemWallClock.h"

namespace {

const WallClock* chosenClock = nullptr;

}  // namespace

const WallClock& WallClock::Current() {
  static const SystemWallClock systemClock;
  return chosenClock ? *chosenClock : systemClock;
}

const WallClock* WallClock::Use(const WallClock* clock) {
  const WallClock* previous = chosenClock;
  chosenClock = clock;
  return previous;
}

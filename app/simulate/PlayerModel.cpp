/*
 * Turns the options into a player model: "random" gives a RandomTapper on the level's seed, while
 * other names give a CarefulPlanner, which gets no seed. An explicit reaction or look-ahead
 * overrides the expert's values.
 */
#include "app/simulate/PlayerModel.h"

#include <algorithm>

#include "app/simulate/CarefulPlanner.h"
#include "app/simulate/RandomTapper.h"
#include "app/simulate/SimulateOptions.h"

namespace {

constexpr double kRandomShortestDelay = 0.05;
constexpr double kRandomLongestDelay = 0.6;

CarefulPlanner::Traits TraitsOf(const SimulateOptions& options) {
  CarefulPlanner::Traits traits;
  if (options.model == "expert") {
    traits.reaction = 0.1;
    traits.lookAhead = 8;
    traits.threatCost = 40;
  }
  if (options.reaction) traits.reaction = *options.reaction;
  if (options.lookAhead) traits.lookAhead = *options.lookAhead;
  return traits;
}

}  // namespace

std::unique_ptr<PlayerModel> PlayerModel::Make(const SimulateOptions& options, std::uint64_t seed) {
  if (options.model == "random") {
    const double shortest = options.reaction.value_or(kRandomShortestDelay);
    // A reaction of 1.0 lifts the upper bound to 1.0 too, so the range can't turn upside down.
    return std::make_unique<RandomTapper>(seed, shortest, std::max(shortest, kRandomLongestDelay));
  }
  return std::make_unique<CarefulPlanner>(TraitsOf(options));
}

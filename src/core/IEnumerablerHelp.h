/*
 * Picks one element of a sequence at random and returns it by value.
 */
#pragma once

#include <iterator>
#include <ranges>
#include <stdexcept>

#include "engine/core/Random.h"

class IEnumerablerHelp {
 public:
  IEnumerablerHelp() = delete;

  // Throws std::invalid_argument for an empty sequence: there is nothing to pick.
  template <std::ranges::forward_range Sequence>
  static std::ranges::range_value_t<Sequence> SelectRandomElement(Sequence&& sequence) {
    // The sequence is walked twice, here to count and below to reach the pick, hence the
    // forward_range bound.
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0) throw std::invalid_argument("SelectRandomElement: the sequence is empty");
    // Relies on Range leaving out its upper bound: an offset equal to count would dereference the
    // end.
    return *std::ranges::next(std::ranges::begin(sequence), engine::Random::Range(0, count));
  }
};

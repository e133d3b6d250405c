#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class EnumerableExtensions {
 public:
  EnumerableExtensions() = delete;

  template <std::ranges::input_range Sequence, class Action>
  static void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) std::invoke(action, element);
  }

  // The first element of every key, in order. Keys need std::hash.
  template <std::ranges::input_range Sequence, class KeySelector>
  static auto DistinctBy(Sequence&& sequence, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<Sequence>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, const Element&>>;
    std::vector<Element> result;
    std::unordered_set<Key> seen;
    for (auto&& element : sequence) {
      if (seen.insert(std::invoke(keySelector, std::as_const(element))).second) result.push_back(element);
    }
    return result;
  }

  // Not a uniform shuffle: each element draws a key in [0, n) and equal keys keep their
  // order, so the original order still shows through.
  template <class Element>
  static std::vector<Element> Randomize(const std::vector<Element>& list) {
    const int count = static_cast<int>(list.size());
    std::vector<std::pair<int, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(engine::Random::Range(0, count), i);
    std::sort(keyed.begin(), keyed.end());  // (key, position): ties keep their order
    std::vector<Element> result;
    result.reserve(list.size());
    for (const auto& entry : keyed) result.push_back(list[entry.second]);
    return result;
  }
};

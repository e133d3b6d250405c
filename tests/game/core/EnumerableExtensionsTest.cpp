/*
 * Checks the collection helpers on small inputs. Where a helper draws random numbers,
 * ScriptedRandom supplies the draws and records the requested ranges, so the results are exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedRandom.h"
#include "core/EnumerableExtensions.h"
#include "core/IEnumerablerHelp.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EnumerableExtensions, ForEachVisitsInOrderAndMayChangeElements) {
  std::vector<int> values{1, 2, 3};
  std::vector<int> seen;
  EnumerableExtensions::ForEach(values, [&](int& v) {
    seen.push_back(v);
    v *= 10;
  });
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
  EXPECT_THAT(values, ElementsAre(10, 20, 30));
}

TEST(EnumerableExtensions, DistinctByKeepsTheFirstOfEachKeyInOrder) {
  const std::list<std::pair<std::string, int>> skins{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 3}, {"e", 2}};
  // The keys are 1, 2, 1, 3, 2, so "c" and "e" repeat earlier keys and drop out.
  auto distinct = EnumerableExtensions::DistinctBy(skins, [](const auto& s) { return s.second; });
  std::vector<std::string> names;
  for (const auto& s : distinct) names.push_back(s.first);
  EXPECT_THAT(names, ElementsAre("a", "b", "d"));
  EXPECT_THAT(EnumerableExtensions::DistinctBy(std::vector<int>{}, [](int v) { return v; }), IsEmpty());
}

TEST(EnumerableExtensions, RandomizeOrdersByDrawnKeysKeepingTiesInOrder) {
  // The draws become the keys a=2, b=0, c=2, d=0. Sorting puts b and d first, then a and c, and
  // each tied pair keeps its order, which needs a stable sort. One draw is made per element, and
  // the input list stays unchanged.
  ScriptedRandom random({2, 0, 2, 0});
  const std::vector<std::string> list{"a", "b", "c", "d"};
  EXPECT_THAT(EnumerableExtensions::Randomize(list), ElementsAre("b", "d", "a", "c"));
  EXPECT_THAT(random.ranges(), ElementsAre(std::pair(0, 4), std::pair(0, 4), std::pair(0, 4), std::pair(0, 4)));
  EXPECT_THAT(list, ElementsAre("a", "b", "c", "d"));
}

TEST(IEnumerablerHelp, SelectRandomElementPicksTheDrawnPosition) {
  // A list has no indexing, so this also shows that the helper works without random access.
  ScriptedRandom random({2});
  EXPECT_EQ(IEnumerablerHelp::SelectRandomElement(std::list<int>{5, 6, 7}), 7);
  EXPECT_THAT(random.ranges(), ElementsAre(std::pair(0, 3)));
}

TEST(IEnumerablerHelp, SelectRandomElementOfNothingThrows) {
  // An empty collection has no position to draw, so the helper reports it with an exception.
  EXPECT_THROW(IEnumerablerHelp::SelectRandomElement(std::vector<int>{}), std::invalid_argument);
}

/*
 * Checks the Random class, whose static calls draw from one replaceable source. Seeded sequences
 * are compared with each other, while a scripted source shows which ranges the calls pass on and
 * that their results come back unchanged. The range tests draw many values to check the bounds and
 * the spread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;
using engine::RandomSource;

namespace {

// Plays chosen rolls and remembers the ranges it was asked for.
class ScriptedSource final : public RandomSource {
 public:
  std::vector<std::pair<int, int>> intRanges;
  std::vector<std::pair<float, float>> floatRanges;
  // Returns the highest value that a range with an excluded upper end allows, so 2 to 9 gives 8.
  int NextInt(int minInclusive, int maxExclusive) override {
    intRanges.emplace_back(minInclusive, maxExclusive);
    return maxExclusive - 1;
  }
  float NextFloat(float minInclusive, float maxInclusive) override {
    floatRanges.emplace_back(minInclusive, maxInclusive);
    return maxInclusive;
  }
};

class RandomTest : public testing::Test {
 protected:
  // The source is shared by all callers, so it is reset after each test to keep one test's seed
  // out of the next.
  void TearDown() override { Random::Unseed(); }
};

}  // namespace

TEST_F(RandomTest, SeedGivesARepeatableSequence) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(static_cast<float>(Random::Range(0, 1000)));
      values.push_back(Random::Range(-5.0f, 5.0f));
    }
    return values;
  };
  Random::Seed(42);
  std::vector<float> first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, InstallReplacesTheSourceAndReturnsThePreviousOne) {
  Random::Seed(7);
  int expected = Random::Range(0, 1 << 30);
  // Seeding again rewinds the sequence, so the value just drawn is the next one due.
  Random::Seed(7);

  auto scripted = std::make_unique<ScriptedSource>();
  // Ownership moves into Random below; this plain pointer stays valid because the source is held
  // there and later by back.
  ScriptedSource* script = scripted.get();
  std::unique_ptr<RandomSource> seeded = Random::Install(std::move(scripted));
  EXPECT_EQ(Random::Range(2, 9), 8);
  EXPECT_EQ(Random::Range(0.5f, 1.5f), 1.5f);
  // Value asks the source for the float range 0 to 1, as the recorded ranges confirm.
  EXPECT_EQ(Random::Value(), 1.0f);
  EXPECT_EQ(script->intRanges, (std::vector<std::pair<int, int>>{{2, 9}}));
  EXPECT_EQ(script->floatRanges, (std::vector<std::pair<float, float>>{{0.5f, 1.5f}, {0.0f, 1.0f}}));

  std::unique_ptr<RandomSource> back = Random::Install(std::move(seeded));
  EXPECT_EQ(back.get(), script);
  EXPECT_EQ(Random::Range(0, 1 << 30), expected);  // the seeded source went on where it was
}

TEST_F(RandomTest, IntRangeCoversItsValuesAndExcludesTheUpperBound) {
  Random::Seed(1);
  std::set<int> seen;
  // With 2000 draws over five values, missing one of them by chance is practically impossible.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed range gives its lower argument.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
  Random::Seed(2);
  const std::pair<float, float> ranges[] = {{0.0f, 1.0f}, {-1.0f, 0.3f}, {-8.71865368f, 8.98978424f}, {2.5f, 2.5f}};
  for (auto [low, high] : ranges) {
    SCOPED_TRACE(testing::Message() << low << ".." << high);
    // Each extreme starts at the opposite end, so only real draws can bring it close to its own.
    float smallest = high;
    float largest = low;
    for (int i = 0; i < 20000; ++i) {
      float v = Random::Range(low, high);
      ASSERT_GE(v, low);
      ASSERT_LE(v, high);
      smallest = std::min(smallest, v);
      largest = std::max(largest, v);
    }
    // Spread over the whole range, not stuck at one end.
    EXPECT_LE(smallest, low + (high - low) * 0.01f);
    EXPECT_GE(largest, high - (high - low) * 0.01f);
  }
}

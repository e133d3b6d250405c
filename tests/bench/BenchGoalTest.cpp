/*
 * Checks how a benchmark goal is judged against a table of median results: it passes, misses, or
 * stays unmeasured because a benchmark did not run. Medians supplies a small table with easily
 * divided times, and the cases send each kind of goal through Check and compare the outcome and
 * part of the measured text. The last test covers which of these outcomes make a whole run fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BenchGoal.h"

namespace {

using Outcome = BenchGoal::Outcome;

// Times in ns; Play.Frame carries the counters.
MedianTable Medians() {
  // Slow over Fast is 40/10 = 4. Play.Frame takes 25,000 ns, and a frame of 1/30 s lasts about
  // 33,333,333 ns, so it runs 1333 times faster than real time.
  return {{"Fast", {10, {}}},
          {"Slow", {40, {}}},
          {"Zero", {0, {}}},
          {"Play.Frame", {25'000, {{"alloc_free%", 99.95}, {"broken", std::nan("")}}}}};
}

struct Case {
  const char* name;
  BenchGoal goal;
  Outcome outcome;
  const char* measured;  // part of the measured text
};

TEST(BenchGoalTest, ChecksEachKindOfGoal) {
  const double frame = 1.0 / 30.0;
  // Limits are inclusive: 10/40 = 0.25 passes a limit of 0.25, and 4 times faster passes a goal of
  // 4. NaN is tried in both directions because every ordered comparison with it is false, so a
  // check written as a negated comparison would let it through. A benchmark that ran without the
  // wanted counter is a miss, while one that did not run is unmeasured, whichever side of the goal
  // it stands on.
  const Case cases[] = {
      {"ratio holds", BenchGoal::AtMost("Fast", "Slow", 0.25), Outcome::Pass, "0.25x"},
      {"ratio fails", BenchGoal::AtMost("Slow", "Fast", 3), Outcome::Miss, "4.00x"},
      {"faster holds", BenchGoal::AtLeastFaster("Fast", "Slow", 4), Outcome::Pass, "4.00x"},
      {"faster fails", BenchGoal::AtLeastFaster("Fast", "Slow", 5), Outcome::Miss, "4.00x"},
      {"real time holds", BenchGoal::AtLeastRealTime("Play.Frame", frame, 1000), Outcome::Pass, "1333x"},
      {"real time fails", BenchGoal::AtLeastRealTime("Play.Frame", frame, 1500), Outcome::Miss, "1333x"},
      {"counter at least holds", BenchGoal::CounterAtLeast("Play.Frame", "alloc_free%", 99.9), Outcome::Pass, "99.95"},
      {"counter at least fails", BenchGoal::CounterAtLeast("Play.Frame", "alloc_free%", 99.99), Outcome::Miss, "99.95"},
      {"counter at most fails", BenchGoal::CounterAtMost("Play.Frame", "alloc_free%", 99), Outcome::Miss, "99.95"},
      // A zero time would make the rival infinitely slower.
      {"zero time", BenchGoal::AtLeastFaster("Zero", "Slow", 2), Outcome::Miss, "Zero measured 0 ns"},
      {"zero baseline", BenchGoal::AtMost("Fast", "Zero", 2), Outcome::Miss, "Zero measured 0 ns"},
      {"NaN counter", BenchGoal::CounterAtMost("Play.Frame", "broken", 1), Outcome::Miss, "nan"},
      {"NaN counter, at least", BenchGoal::CounterAtLeast("Play.Frame", "broken", 1), Outcome::Miss, "nan"},
      {"counter renamed", BenchGoal::CounterAtLeast("Play.Frame", "alloc_free", 99.9), Outcome::Miss,
       "ran without the counter alloc_free"},
      {"candidate missing", BenchGoal::AtMost("Gone", "Slow", 2), Outcome::Unmeasured, "Gone did not run"},
      {"other side missing", BenchGoal::AtLeastFaster("Fast", "Gone", 2), Outcome::Unmeasured, "Gone did not run"},
      {"counter's benchmark missing", BenchGoal::CounterAtMost("Gone", "alloc_free%", 1), Outcome::Unmeasured,
       "Gone did not run"},
  };
  const MedianTable medians = Medians();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BenchGoal::Verdict verdict = c.goal.Check(medians);
    EXPECT_EQ(verdict.outcome, c.outcome);
    // Only a part is searched for, so the wording around the number may change freely.
    EXPECT_NE(verdict.measured.find(c.measured), std::string::npos) << verdict.measured;
  }
}

TEST(BenchGoalTest, VerdictNamesTheGoal) {
  const BenchGoal::Verdict verdict = BenchGoal::AtLeastFaster("Fast", "Slow", 5).Check(Medians());
  EXPECT_EQ(verdict.goal, "Fast is >= 5.00x faster than Slow");
}

// Filtering leaves goals out; a full run must measure every one.
TEST(BenchGoalTest, UnmeasuredFailsOnlyAFullRun) {
  struct FailCase {
    Outcome outcome;
    bool everyBenchmarkRan;
    bool fails;
  };
  // All six pairs of outcome and run kind. Only Unmeasured depends on the run: it fails a full one
  // and is tolerated in a filtered one.
  for (const FailCase c : {FailCase{Outcome::Pass, true, false}, FailCase{Outcome::Pass, false, false},
                           FailCase{Outcome::Miss, true, true}, FailCase{Outcome::Miss, false, true},
                           FailCase{Outcome::Unmeasured, true, true}, FailCase{Outcome::Unmeasured, false, false}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.outcome) << " full run " << c.everyBenchmarkRan);
    EXPECT_EQ(BenchGoal::FailsRun({c.outcome, "goal", "value"}, c.everyBenchmarkRan), c.fails);
  }
}

}  // namespace

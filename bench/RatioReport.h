#pragma once

#include <string>

// The speed goals of the bench, checked on the medians of its benchmarks. Bench files declare
// their goals at static-initialisation time; Run() runs every benchmark with repetitions, then
// prints each goal with what was measured and PASS or MISS. The exit code is 1 when a goal is
// missed, or when a run of every benchmark left one unmeasured; each such goal is named again
// on stderr with its value.
class RatioReport {
 public:
  // The candidate's median takes at most `limit` times the baseline's.
  static bool AtMost(std::string candidate, std::string baseline, double limit);
  // The candidate is at least `factor` times faster than the rival.
  static bool AtLeastFaster(std::string candidate, std::string rival, double factor);
  // An iteration plays `gameSeconds` of the game in at most 1/`factor` of that in processor time.
  static bool AtLeastRealTime(std::string benchmark, double gameSeconds, double factor);
  // The median of a counter of the benchmark stays within the bound.
  static bool CounterAtMost(std::string benchmark, std::string counter, double bound);
  static bool CounterAtLeast(std::string benchmark, std::string counter, double bound);

  // For benchmarks that run the whole game: its state is process-wide, and the other benchmarks,
  // interleaved with their repetitions, would reset it under them. `registration` registers them
  // (benchmark::RegisterBenchmark); they run after the others, in a pass of their own.
  static bool RunAlone(void (*registration)());

  static int Run(int argc, char** argv);
};

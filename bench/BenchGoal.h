#pragma once

#include <map>
#include <string>

// One benchmark's medians over its repetitions: processor time an iteration and its counters.
struct BenchMedians {
  double cpuNs = 0;
  std::map<std::string, double> counters;
};
// By benchmark name as declared ("GEMP.Emit/4"), without the time-type suffix.
using MedianTable = std::map<std::string, BenchMedians>;

// A goal on the medians of one run of the benchmarks: a ratio of two benchmarks' times, a
// benchmark's speed against the game time it plays, or a bound on one of its counters.
class BenchGoal {
 public:
  enum class Outcome { Pass, Miss, Unmeasured };

  struct Verdict {
    Outcome outcome;
    std::string goal;      // what is promised, with the benchmark names
    std::string measured;  // the measured value, or what was missing
  };

  // The candidate's median takes at most `limit` times the baseline's.
  static BenchGoal AtMost(std::string candidate, std::string baseline, double limit);
  // The candidate is at least `factor` times faster than the rival.
  static BenchGoal AtLeastFaster(std::string candidate, std::string rival, double factor);
  // An iteration that plays `gameSeconds` of the game takes at most 1/`factor` of that in
  // processor time.
  static BenchGoal AtLeastRealTime(std::string benchmark, double gameSeconds, double factor);
  // The median of one of the benchmark's counters stays within `bound`.
  static BenchGoal CounterAtMost(std::string benchmark, std::string counter, double bound);
  static BenchGoal CounterAtLeast(std::string benchmark, std::string counter, double bound);

  // A goal with a benchmark that did not run is Unmeasured (a filter can leave it out). A
  // benchmark that ran without the counter misses, as does a time that is not positive.
  Verdict Check(const MedianTable& medians) const;

  // A missed goal fails a run; so does an unmeasured one when every benchmark was asked to run,
  // lest a renamed benchmark or counter leave its goal unchecked for good.
  static bool FailsRun(const Verdict& verdict, bool everyBenchmarkRan);

 private:
  enum class Kind { TimeAtMost, FasterAtLeast, RealTimeAtLeast, CounterAtMost, CounterAtLeast };

  BenchGoal(Kind kind, std::string benchmark, std::string other, double bound, double gameSeconds = 0);

  std::string Description() const;
  Verdict CheckTimes(const MedianTable& medians) const;
  Verdict CheckCounter(const MedianTable& medians) const;

  Kind kind_;
  std::string benchmark_;
  std::string other_;  // the other benchmark, or the counter
  double bound_;
  double gameSeconds_;
};

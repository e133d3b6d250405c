/*
 * Turns a goal and a table of medians into a verdict with printable text. The named factories are
 * the way in: each fixes a kind and stores its operands in shared fields, so what `other_` and
 * `bound_` mean depends on `kind_`. Check picks the time or the counter path by that kind, and
 * both build the goal text through Description. FailsRun then decides whether a verdict fails the
 * whole run. Nothing here changes a goal once it is built.
 */
#include "BenchGoal.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace {

// Guards the divisions in CheckTimes: a zero, infinite or NaN time becomes a miss there instead of
// a meaningless ratio.
bool UsableTime(double ns) { return std::isfinite(ns) && ns > 0; }

}  // namespace

BenchGoal::BenchGoal(Kind kind, std::string benchmark, std::string other, double bound, double gameSeconds)
    : kind_(kind), benchmark_(std::move(benchmark)), other_(std::move(other)), bound_(bound), gameSeconds_(gameSeconds) {}

BenchGoal BenchGoal::AtMost(std::string candidate, std::string baseline, double limit) {
  return {Kind::TimeAtMost, std::move(candidate), std::move(baseline), limit};
}

BenchGoal BenchGoal::AtLeastFaster(std::string candidate, std::string rival, double factor) {
  return {Kind::FasterAtLeast, std::move(candidate), std::move(rival), factor};
}

// `other_` stays empty for this kind, so CheckTimes has to answer before it looks up a second
// benchmark.
BenchGoal BenchGoal::AtLeastRealTime(std::string benchmark, double gameSeconds, double factor) {
  return {Kind::RealTimeAtLeast, std::move(benchmark), {}, factor, gameSeconds};
}

BenchGoal BenchGoal::CounterAtMost(std::string benchmark, std::string counter, double bound) {
  return {Kind::CounterAtMost, std::move(benchmark), std::move(counter), bound};
}

BenchGoal BenchGoal::CounterAtLeast(std::string benchmark, std::string counter, double bound) {
  return {Kind::CounterAtLeast, std::move(benchmark), std::move(counter), bound};
}

std::string BenchGoal::Description() const {
  switch (kind_) {
    case Kind::TimeAtMost:
      return fmt::format("{} takes <= {:.2f}x {}", benchmark_, bound_, other_);
    case Kind::FasterAtLeast:
      return fmt::format("{} is >= {:.2f}x faster than {}", benchmark_, bound_, other_);
    case Kind::RealTimeAtLeast:
      return fmt::format("{} plays >= {:g}x real time", benchmark_, bound_);
    case Kind::CounterAtMost:
      return fmt::format("{} {} <= {:g}", benchmark_, other_, bound_);
    case Kind::CounterAtLeast:
      return fmt::format("{} {} >= {:g}", benchmark_, other_, bound_);
  }
  // Reached only if `kind_` holds none of the enumerators; the switch has no default.
  return benchmark_;
}

BenchGoal::Verdict BenchGoal::Check(const MedianTable& medians) const {
  const bool counter = kind_ == Kind::CounterAtMost || kind_ == Kind::CounterAtLeast;
  return counter ? CheckCounter(medians) : CheckTimes(medians);
}

BenchGoal::Verdict BenchGoal::CheckTimes(const MedianTable& medians) const {
  const auto candidate = medians.find(benchmark_);
  if (candidate == medians.end()) return {Outcome::Unmeasured, Description(), benchmark_ + " did not run"};
  const double candidateNs = candidate->second.cpuNs;
  if (!UsableTime(candidateNs)) {
    return {Outcome::Miss, Description(), fmt::format("{} measured {} ns", benchmark_, candidateNs)};
  }
  if (kind_ == Kind::RealTimeAtLeast) {
    // Nanoseconds of play over nanoseconds of work: 0.03 s played in 20,000 ns gives 1500x, which
    // meets a bound of 1000.
    const double factor = gameSeconds_ * 1e9 / candidateNs;
    return {factor >= bound_ ? Outcome::Pass : Outcome::Miss, Description(),
            fmt::format("{:.0f}x ({:.1f} ns for {:g} s of play)", factor, candidateNs, gameSeconds_)};
  }
  const auto other = medians.find(other_);
  if (other == medians.end()) return {Outcome::Unmeasured, Description(), other_ + " did not run"};
  const double otherNs = other->second.cpuNs;
  if (!UsableTime(otherNs)) return {Outcome::Miss, Description(), fmt::format("{} measured {} ns", other_, otherNs)};
  const bool faster = kind_ == Kind::FasterAtLeast;
  // The larger-is-better kind turns the fraction over. With a candidate at 50 ns and the other at
  // 200 ns, FasterAtLeast sees 4.00x and TimeAtMost sees 0.25x.
  const double ratio = faster ? otherNs / candidateNs : candidateNs / otherNs;
  const bool met = faster ? ratio >= bound_ : ratio <= bound_;
  return {met ? Outcome::Pass : Outcome::Miss, Description(),
          fmt::format("{:.2f}x ({:.1f} ns against {:.1f} ns)", ratio, candidateNs, otherNs)};
}

BenchGoal::Verdict BenchGoal::CheckCounter(const MedianTable& medians) const {
  const auto found = medians.find(benchmark_);
  if (found == medians.end()) return {Outcome::Unmeasured, Description(), benchmark_ + " did not run"};
  const auto counter = found->second.counters.find(other_);
  if (counter == found->second.counters.end()) {
    // A miss, not Unmeasured, so it fails even a filtered run.
    return {Outcome::Miss, Description(), fmt::format("{} ran without the counter {}", benchmark_, other_)};
  }
  const double value = counter->second;
  // Written so that NaN misses.
  const bool met = kind_ == Kind::CounterAtMost ? value <= bound_ : value >= bound_;
  // The comparison uses the unrounded value: 99.896 prints as 99.9 yet misses a lower bound of
  // 99.9.
  return {met ? Outcome::Pass : Outcome::Miss, Description(), fmt::format("{:.4g}", value)};
}

bool BenchGoal::FailsRun(const Verdict& verdict, bool everyBenchmarkRan) {
  return verdict.outcome == Outcome::Miss || (everyBenchmarkRan && verdict.outcome == Outcome::Unmeasured);
}

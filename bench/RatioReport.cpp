/*
 * Gathers speed goals before the benchmarks run and judges them afterwards. AtMost and
 * AtLeastFaster append to one shared list, Run gives the library its flags and a reporter that
 * keeps medians by benchmark name, and PrintGoal looks up both names of a goal in that map. Goals
 * must be registered before Run reaches its final loop, and their names must equal the reported
 * run names exactly.
 */
#include "RatioReport.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Goal {
  std::string candidate;
  std::string other;
  double bound;
  bool faster;  // false: candidate / other <= bound; true: other / candidate >= bound
};

// A function-local static is built on first use, so goals added by static initialisers in other
// source files find a live list whatever the initialisation order.
std::vector<Goal>& Goals() {
  static std::vector<Goal> goals;
  return goals;
}

constexpr int kDefaultRepetitions = 9;

// Keeps the median of every benchmark while the console shows the usual table.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        // run_name leaves out the suffix aggregates add to the printed name, so the key matches
        // the name a goal uses. The time is in the benchmark's own unit, so both sides of a goal
        // need the same one.
        medians_[run.run_name.str()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  const std::map<std::string, double>& medians() const { return medians_; }

 private:
  std::map<std::string, double> medians_;
};

bool HasFlag(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(flag)) return true;
  }
  return false;
}

// Returns false for a goal whose benchmarks did not run (filtered out).
bool PrintGoal(const Goal& goal, const std::map<std::string, double>& medians, bool& missed) {
  const auto candidate = medians.find(goal.candidate);
  const auto other = medians.find(goal.other);
  if (candidate == medians.end() || other == medians.end()) return false;
  // With medians 200 and 900 and a faster goal of 4, the ratio is 900 / 200 = 4.5, a pass; medians
  // 250 and 100 under an at-most goal of 3 give 2.5, also a pass.
  const double ratio = goal.faster ? other->second / candidate->second : candidate->second / other->second;
  const bool met = goal.faster ? ratio >= goal.bound : ratio <= goal.bound;
  missed = missed || !met;
  const std::string relation = goal.faster
                                   ? fmt::format("{} is {:.2f}x faster than {}", goal.candidate, ratio, goal.other)
                                   : fmt::format("{} takes {:.2f}x {}", goal.candidate, ratio, goal.other);
  std::printf("%-64s %10.1f ns %10.1f ns   goal %s%.2fx   %s\n", relation.c_str(), candidate->second, other->second,
              goal.faster ? ">= " : "<= ", goal.bound, met ? "PASS" : "MISS");
  return true;
}

}  // namespace

bool RatioReport::AtMost(std::string candidate, std::string baseline, double limit) {
  Goals().push_back({std::move(candidate), std::move(baseline), limit, false});
  return true;
}

bool RatioReport::AtLeastFaster(std::string candidate, std::string rival, double factor) {
  Goals().push_back({std::move(candidate), std::move(rival), factor, true});
  return true;
}

int RatioReport::Run(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = fmt::format("--benchmark_repetitions={}", kDefaultRepetitions);
  std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
  // Repetitions of different benchmarks take turns, so a change in machine load hits both sides
  // of a ratio alike.
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  // A default is added only when its flag is absent, so the command line wins.
  if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregatesOnly.data());
  if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  std::printf("\nMedians of CPU time; ratios against their goals:\n");
  bool missed = false;
  // A goal that was filtered out prints nothing and leaves missed unchanged, so it cannot fail the
  // run.
  for (const Goal& goal : Goals()) PrintGoal(goal, collector.medians(), missed);
  return missed ? 1 : 0;
}

#include "RatioReport.h"

#include "BenchGoal.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::vector<BenchGoal>& Goals() {
  static std::vector<BenchGoal> goals;
  return goals;
}

constexpr int kDefaultRepetitions = 9;

// Keeps the medians of every benchmark while the console shows the usual table. A single
// repetition has no aggregates and stands for its own median.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && runs.size() == 1)) Keep(run);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  const MedianTable& medians() const { return medians_; }

 private:
  void Keep(const Run& run) {
    BenchMedians& medians = medians_[DeclaredName(run.run_name)];
    medians.cpuNs = run.GetAdjustedCPUTime();
    for (const auto& [name, counter] : run.counters) medians.counters[name] = counter.value;
  }

  // The name as the goals give it: "/real_time" and the like left off.
  static std::string DeclaredName(const benchmark::BenchmarkName& name) {
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
  }

  MedianTable medians_;
};

bool HasFlag(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(flag)) return true;
  }
  return false;
}

const char* OutcomeText(BenchGoal::Outcome outcome) {
  switch (outcome) {
    case BenchGoal::Outcome::Pass:
      return "PASS";
    case BenchGoal::Outcome::Miss:
      return "MISS";
    case BenchGoal::Outcome::Unmeasured:
      return "NOT RUN";
  }
  return "?";
}

std::vector<BenchGoal::Verdict> CheckGoals(const MedianTable& medians) {
  std::vector<BenchGoal::Verdict> verdicts;
  for (const BenchGoal& goal : Goals()) verdicts.push_back(goal.Check(medians));
  return verdicts;
}

// A goal left out by --benchmark_filter is not printed; a full run prints it NOT RUN.
void PrintVerdicts(const std::vector<BenchGoal::Verdict>& verdicts, bool everyBenchmarkRan) {
  for (const BenchGoal::Verdict& verdict : verdicts) {
    if (verdict.outcome == BenchGoal::Outcome::Unmeasured && !everyBenchmarkRan) continue;
    std::printf("%-68s %-44s %s\n", verdict.goal.c_str(), verdict.measured.c_str(), OutcomeText(verdict.outcome));
  }
}

// Returns whether any goal fails the run.
bool PrintFailures(const std::vector<BenchGoal::Verdict>& verdicts, bool everyBenchmarkRan) {
  bool failed = false;
  for (const BenchGoal::Verdict& verdict : verdicts) {
    if (!BenchGoal::FailsRun(verdict, everyBenchmarkRan)) continue;
    std::fprintf(stderr, "goal missed: %s; measured %s\n", verdict.goal.c_str(), verdict.measured.c_str());
    failed = true;
  }
  return failed;
}

}  // namespace

bool RatioReport::AtMost(std::string candidate, std::string baseline, double limit) {
  Goals().push_back(BenchGoal::AtMost(std::move(candidate), std::move(baseline), limit));
  return true;
}

bool RatioReport::AtLeastFaster(std::string candidate, std::string rival, double factor) {
  Goals().push_back(BenchGoal::AtLeastFaster(std::move(candidate), std::move(rival), factor));
  return true;
}

bool RatioReport::AtLeastRealTime(std::string benchmark, double gameSeconds, double factor) {
  Goals().push_back(BenchGoal::AtLeastRealTime(std::move(benchmark), gameSeconds, factor));
  return true;
}

bool RatioReport::CounterAtMost(std::string benchmark, std::string counter, double bound) {
  Goals().push_back(BenchGoal::CounterAtMost(std::move(benchmark), std::move(counter), bound));
  return true;
}

bool RatioReport::CounterAtLeast(std::string benchmark, std::string counter, double bound) {
  Goals().push_back(BenchGoal::CounterAtLeast(std::move(benchmark), std::move(counter), bound));
  return true;
}

int RatioReport::Run(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = fmt::format("--benchmark_repetitions={}", kDefaultRepetitions);
  std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
  // Repetitions of different benchmarks take turns, so a change in machine load hits both sides
  // of a ratio alike.
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregatesOnly.data());
  if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  std::printf("\nGoals on the medians (times are processor time):\n");
  const bool everyBenchmarkRan = !HasFlag(argc, argv, "--benchmark_filter");
  const std::vector<BenchGoal::Verdict> verdicts = CheckGoals(collector.medians());
  PrintVerdicts(verdicts, everyBenchmarkRan);
  std::fflush(stdout);
  return PrintFailures(verdicts, everyBenchmarkRan) ? 1 : 0;
}

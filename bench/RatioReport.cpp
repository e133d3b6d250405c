/*
 * Turns the goals and registrations that bench files hand over during static initialisation into a
 * benchmark run with an exit code. Run() fills in default flags, then RunPasses() sends the static
 * benchmarks and each stand-alone group through one MedianCollector, whose table grows from pass
 * to pass. The goals are checked after the last pass, so one goal may compare benchmarks of
 * different passes.
 */
#include "RatioReport.h"

#include "BenchGoal.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The list is built on first call, so static initialisers in other source files find it ready
// whatever order they run in.
std::vector<BenchGoal>& Goals() {
  static std::vector<BenchGoal> goals;
  return goals;
}

using Registration = void (*)();

std::vector<Registration>& AloneRegistrations() {
  static std::vector<Registration> registrations;
  return registrations;
}

constexpr int kDefaultRepetitions = 9;

// Keeps the medians of every benchmark while the console shows the usual table. A single
// repetition has no aggregates and stands for its own median.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Nine repetitions shown singly come as nine iteration runs in one call and are skipped;
      // their median comes as an aggregate.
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
    // Iteration counts and time types are separate fields of the name, so
    // "Simulate.StandardLevels/iterations:200" is kept as "Simulate.StandardLevels", the key its
    // goal uses. Arguments stay: function "Walk" with args "64" gives "Walk/64".
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
  }

  MedianTable medians_;
};

bool HasFlag(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    // A prefix test finds the flag with its value attached, as in "--benchmark_repetitions=3".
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

// Passes the library's messages on line by line, holding back its complaint that a pass's filter
// matched nothing: with benchmarks in several passes, that says nothing until every pass has run.
class UnmatchedFilter : public std::streambuf {
 public:
  explicit UnmatchedFilter(std::ostream& console) : console_(console) {}

  const std::string& heldBack() const { return heldBack_; }

 protected:
  // The buffer has no put area, so each character written arrives here. An end-of-file argument
  // carries no character, and not_eof() answers it with a value that means success.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    line_ += traits_type::to_char_type(c);
    if (line_.back() == '\n') Flush();
    return c;
  }

  int sync() override {
    Flush();
    return 0;
  }

 private:
  void Flush() {
    if (line_.starts_with("Failed to match")) {
      // A later complaint replaces the earlier one, so at most one is left to print.
      heldBack_ = line_;
    } else {
      console_ << line_ << std::flush;
    }
    line_.clear();
  }

  std::ostream& console_;
  std::string line_;
  std::string heldBack_;
};

// The statically registered benchmarks, then each RunAlone group by itself.
void RunPasses(MedianCollector& collector) {
  std::ostream& console = collector.GetErrorStream();
  UnmatchedFilter filter(console);
  std::ostream errors(&filter);
  collector.SetErrorStream(&errors);
  std::size_t ran = benchmark::RunSpecifiedBenchmarks(&collector);
  for (const Registration registration : AloneRegistrations()) {
    // Each run takes everything registered that matches the filter, so without this the earlier
    // passes' benchmarks would run again.
    benchmark::ClearRegisteredBenchmarks();
    registration();
    ran += benchmark::RunSpecifiedBenchmarks(&collector);
  }
  errors.flush();
  // The count spans all passes: 0 and then 2 matches print nothing, 0 and 0 print the held
  // complaint once.
  if (ran == 0) console << filter.heldBack();
  // The local stream and its buffer end with this function while the collector lives on, so it
  // must get its old stream back.
  collector.SetErrorStream(&console);
}

}  // namespace

// The result is constant; it lets a goal be declared as the initialiser of a namespace-scope
// variable.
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

bool RatioReport::RunAlone(void (*registration)()) {
  // Only stored here: registering at once would put these benchmarks into the first pass with the
  // others.
  AloneRegistrations().push_back(registration);
  return true;
}

int RatioReport::Run(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  // args will point into the buffers of these strings, so they must outlive its use and stay
  // unchanged.
  std::string repetitions = fmt::format("--benchmark_repetitions={}", kDefaultRepetitions);
  std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
  // Repetitions of different benchmarks take turns, so a change in machine load hits both sides
  // of a ratio alike.
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  if (!HasFlag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregatesOnly.data());
  if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving.data());
  int count = static_cast<int>(args.size());
  // Takes the flags it knows out of args and lowers count; anything left after the program name is
  // unknown and ends the run with 2.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  MedianCollector collector;
  RunPasses(collector);
  benchmark::Shutdown();

  std::printf("\nGoals on the medians (times are processor time):\n");
  // Reads argv because Initialize() has removed the flag from args, the copy. Any filter counts as
  // a partial run, even one that matches every benchmark.
  const bool everyBenchmarkRan = !HasFlag(argc, argv, "--benchmark_filter");
  const std::vector<BenchGoal::Verdict> verdicts = CheckGoals(collector.medians());
  PrintVerdicts(verdicts, everyBenchmarkRan);
  // Flushing first keeps the failures on stderr below the table when both streams go to one place.
  std::fflush(stdout);
  return PrintFailures(verdicts, everyBenchmarkRan) ? 1 : 0;
}

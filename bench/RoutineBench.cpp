#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "PairedRatio.h"
#include "RatioReport.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

// One frame of 10,000 routines that wait a frame each, against calling one std::function each.

namespace {

constexpr int kRoutines = 10000;

// The loop has no exit and the counter is held by reference, so the counter must outlive every
// resume.
engine::Routine EveryFrame(int& counter) {
  for (;;) {
    ++counter;
    co_await engine::NextFrame{};
  }
}

// A frame of the scheduler: every routine resumes once.
class RoutineFrame {
 public:
  RoutineFrame() : scheduler_(time_) {
    for (int i = 0; i < kRoutines; ++i) scheduler_.Start(EveryFrame(counter_), &scheduler_);
  }
  ~RoutineFrame() { benchmark::DoNotOptimize(counter_); }
  RoutineFrame(const RoutineFrame&) = delete;
  RoutineFrame& operator=(const RoutineFrame&) = delete;

  void operator()() {
    ++time_.frameCount;
    scheduler_.ResumeWaiting();
  }

 private:
  engine::Time time_;
  engine::RoutineScheduler scheduler_;
  int counter_ = 0;
};

class FunctionCalls {
 public:
  FunctionCalls() : functions_(kRoutines, [this] { ++counter_; }) {}
  ~FunctionCalls() { benchmark::DoNotOptimize(counter_); }
  FunctionCalls(const FunctionCalls&) = delete;
  FunctionCalls& operator=(const FunctionCalls&) = delete;

  void operator()() {
    for (const auto& function : functions_) function();
    benchmark::ClobberMemory();
  }

 private:
  int counter_ = 0;
  std::vector<std::function<void()>> functions_;
};

// In turns, one frame of each a round. A resume is an indirect call and a move to the next
// frame's queue, about three calls of a std::function (3.03x paired, 3.0x to 3.14x timed apart
// on a loaded machine): the goal leaves room above that instead of sitting on it.
void ResumeOverCall(benchmark::State& state) {
  RoutineFrame frame;
  FunctionCalls calls;
  PairedRatio::Measure(state, 1, frame, calls);
}

BENCHMARK(ResumeOverCall)->Name("Routine.Resume10000OverCall")->UseManualTime();

const bool kGoals[] = {RatioReport::CounterAtMost("Routine.Resume10000OverCall", "ratio", 3.5)};

}  // namespace

/*
 * Both benchmarks add one to a counter ten thousand times per iteration, once by resuming
 * suspended routines and once through std::function calls, and the goal lets the first take at
 * most three times as long.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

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

void RoutineResume(benchmark::State& state) {
  engine::Time time;
  engine::RoutineScheduler scheduler(time);
  int counter = 0;
  for (int i = 0; i < kRoutines; ++i) scheduler.Start(EveryFrame(counter), &scheduler);
  for (auto _ : state) {
    ++time.frameCount;
    scheduler.ResumeWaiting();
  }
  benchmark::DoNotOptimize(counter);
}

void FunctionCall(benchmark::State& state) {
  int counter = 0;
  std::vector<std::function<void()>> functions(kRoutines, [&counter] { ++counter; });
  for (auto _ : state) {
    for (const auto& function : functions) function();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counter);
}

BENCHMARK(RoutineResume)->Name("Routine.Resume10000");
BENCHMARK(FunctionCall)->Name("Function.Call10000");

// The names must match those given to Name() above, or the goal is skipped without a message.
const bool kGoals[] = {RatioReport::AtMost("Routine.Resume10000", "Function.Call10000", 3)};

}  // namespace

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Times two pieces of work in turns within one benchmark: each iteration runs a batch of each,
// the order swapped every iteration, so a change in the machine's load lands on both sides of
// the ratio alike. The counter "ratio" is the median over the iterations of the candidate's
// time over the other's; a goal on the median of that over the repetitions decides in one run
// what two separately timed benchmarks decide only when the machine stays as it was.
// "candidate_ns" and "other_ns" are the medians of one call of each.
class PairedRatio {
 public:
  template <class Candidate, class Other>
  static void Measure(benchmark::State& state, int batch, Candidate&& candidate, Other&& other) {
    std::vector<double> ratios;
    std::vector<double> candidateCalls;
    std::vector<double> otherCalls;
    bool candidateFirst = true;
    for (auto _ : state) {
      double candidateSeconds = 0;
      double otherSeconds = 0;
      if (candidateFirst) {
        candidateSeconds = Time(batch, candidate);
        otherSeconds = Time(batch, other);
      } else {
        otherSeconds = Time(batch, other);
        candidateSeconds = Time(batch, candidate);
      }
      candidateFirst = !candidateFirst;
      state.SetIterationTime(candidateSeconds + otherSeconds);
      if (otherSeconds > 0) ratios.push_back(candidateSeconds / otherSeconds);
      candidateCalls.push_back(candidateSeconds * 1e9 / batch);
      otherCalls.push_back(otherSeconds * 1e9 / batch);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["candidate_ns"] = Median(candidateCalls);
    state.counters["other_ns"] = Median(otherCalls);
  }

 private:
  template <class Work>
  static double Time(int batch, Work& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  static double Median(std::vector<double>& values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  }
};

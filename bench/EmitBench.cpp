#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "PairedRatio.h"
#include "RatioReport.h"
#include "core/GEMP.h"
#include "core/events/IEventInput.h"

// One emission of an int to 1, 4 and 16 handlers: the bus, the floor (a map lookup and a loop
// over std::function, no snapshot) and boost::signals2, the bus timed in turns with either.
// Every handler does the same work: add the value to its own total, kept in memory.

namespace {

constexpr int kFloorKeys = 118;  // as many as the catalogue has values
constexpr int kFloorKey = 24;

void AddTo(long& total, int value) {
  total += value;
  benchmark::DoNotOptimize(total);
}

class Listener : public IEventInput {
 public:
  void Left(const Payload& data) override { AddTo(total_, data.As<int>()); }
  void Right(const Payload&) override {}
  void Forward(const Payload&) override {}
  void Dispose() override {}

 private:
  long total_ = 0;
};

// The bus with `handlers` listeners, one allocation each, as the game's managers are.
class GEMPSide {
 public:
  explicit GEMPSide(std::int64_t handlers) {
    GEMP::ClearAllEvents();
    for (std::int64_t i = 0; i < handlers; ++i) {
      listeners_.push_back(std::make_unique<Listener>());
      GEMP::AddAllInterfaceListeners(listeners_.back().get());
    }
  }
  ~GEMPSide() { GEMP::ClearAllEvents(); }
  GEMPSide(const GEMPSide&) = delete;
  GEMPSide& operator=(const GEMPSide&) = delete;

  void operator()() {
    benchmark::DoNotOptimize(left_);
    GEMP::Emit(EventValue(EventGroup::Input, left_), ++value_);
  }

 private:
  std::vector<std::unique_ptr<Listener>> listeners_;
  // Opaque like the floor's key, so the look-up is not folded away.
  std::int32_t left_ = static_cast<std::int32_t>(EventType::Input::Left);
  int value_ = 0;
};

class FloorSide {
 public:
  explicit FloorSide(std::int64_t handlers) : totals_(static_cast<std::size_t>(handlers)) {
    for (int key = 0; key < kFloorKeys; ++key) handlers_[key];
    for (long& total : totals_) handlers_[kFloorKey].push_back([&total](int value) { AddTo(total, value); });
  }

  void operator()() {
    benchmark::DoNotOptimize(key_);
    ++value_;
    const auto found = handlers_.find(key_);
    if (found == handlers_.end()) return;
    for (const auto& handler : found->second) handler(value_);
  }

 private:
  std::unordered_map<int, std::vector<std::function<void(int)>>> handlers_;
  std::vector<long> totals_;
  int key_ = kFloorKey;
  int value_ = 0;
};

class Signals2Side {
 public:
  explicit Signals2Side(std::int64_t handlers) : totals_(static_cast<std::size_t>(handlers)) {
    for (long& total : totals_) signal_.connect([&total](int value) { AddTo(total, value); });
  }

  void operator()() { signal_(++value_); }

 private:
  boost::signals2::signal<void(int)> signal_;
  std::vector<long> totals_;
  int value_ = 0;
};

// About 10 us of the bus a batch: long against the clock's read, short against a time slice.
constexpr int kBatch = 256;

void GEMPOverFloor(benchmark::State& state) {
  GEMPSide gemp(state.range(0));
  FloorSide floor(state.range(0));
  PairedRatio::Measure(state, kBatch, gemp, floor);
}

void Signals2OverGEMP(benchmark::State& state) {
  Signals2Side signals2(state.range(0));
  GEMPSide gemp(state.range(0));
  PairedRatio::Measure(state, kBatch, signals2, gemp);
}

BENCHMARK(GEMPOverFloor)->Name("Emit.GEMPOverFloor")->Arg(1)->Arg(4)->Arg(16)->UseManualTime();
BENCHMARK(Signals2OverGEMP)->Name("Emit.Signals2OverGEMP")->Arg(1)->Arg(4)->Arg(16)->UseManualTime();

// Paired, not timed as benchmarks of their own: those run seconds apart, and the ratio of two of
// them moved with the load in between and with what ran before them. Paired, what remains is the
// code layout of the build: the bus's loop over its handlers took 27 ns for 16 handlers in one
// build and 37 ns in the next with no change to the bus (8 and 10.5 ns for 4), while the floor's
// and signals2's loops stayed where they were. So the bounds for 4 and 16 handlers stand above
// the slowest layout seen (1.12x the floor, 7.7x faster than signals2 with 16), not at the
// fastest (0.86x, 11x).
const bool kGoals[] = {
    RatioReport::CounterAtMost("Emit.GEMPOverFloor/1", "ratio", 1.25),
    RatioReport::CounterAtMost("Emit.GEMPOverFloor/4", "ratio", 1.25),
    RatioReport::CounterAtMost("Emit.GEMPOverFloor/16", "ratio", 1.35),
    RatioReport::CounterAtLeast("Emit.Signals2OverGEMP/1", "ratio", 3),
    RatioReport::CounterAtLeast("Emit.Signals2OverGEMP/4", "ratio", 5),
    RatioReport::CounterAtLeast("Emit.Signals2OverGEMP/16", "ratio", 6),
};

}  // namespace

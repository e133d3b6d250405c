#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "RatioReport.h"
#include "core/GEMP.h"
#include "core/events/IEventInput.h"

// One emission of an int to 1, 4 and 16 handlers: the bus, the floor (a map lookup and a loop
// over std::function, no snapshot) and boost::signals2. Every handler does the same work: add
// the value to its own total, kept in memory.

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

void GEMPEmit(benchmark::State& state) {
  GEMP::ClearAllEvents();
  // One allocation each, as the game's managers are.
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < state.range(0); ++i) {
    listeners.push_back(std::make_unique<Listener>());
    GEMP::AddAllInterfaceListeners(listeners.back().get());
  }
  // Opaque like the floor's key, so the look-up is not folded away.
  std::int32_t left = static_cast<std::int32_t>(EventType::Input::Left);
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(left);
    GEMP::Emit(EventValue(EventGroup::Input, left), ++value);
  }
  GEMP::ClearAllEvents();
}

void FloorEmit(benchmark::State& state) {
  std::unordered_map<int, std::vector<std::function<void(int)>>> handlers;
  for (int key = 0; key < kFloorKeys; ++key) handlers[key];
  std::vector<long> totals(static_cast<std::size_t>(state.range(0)));
  for (long& total : totals) handlers[kFloorKey].push_back([&total](int value) { AddTo(total, value); });
  int key = kFloorKey;
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(key);
    ++value;
    const auto found = handlers.find(key);
    if (found == handlers.end()) continue;
    for (const auto& handler : found->second) handler(value);
  }
}

void Signals2Emit(benchmark::State& state) {
  boost::signals2::signal<void(int)> signal;
  std::vector<long> totals(static_cast<std::size_t>(state.range(0)));
  for (long& total : totals) signal.connect([&total](int value) { AddTo(total, value); });
  int value = 0;
  for (auto _ : state) signal(++value);
}

BENCHMARK(GEMPEmit)->Name("GEMP.Emit")->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(FloorEmit)->Name("Floor.Emit")->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Signals2Emit)->Name("Signals2.Emit")->Arg(1)->Arg(4)->Arg(16);

const bool kGoals[] = {
    RatioReport::AtMost("GEMP.Emit/1", "Floor.Emit/1", 1.25),
    RatioReport::AtMost("GEMP.Emit/4", "Floor.Emit/4", 1.15),
    RatioReport::AtMost("GEMP.Emit/16", "Floor.Emit/16", 1.15),
    RatioReport::AtLeastFaster("GEMP.Emit/1", "Signals2.Emit/1", 3),
    RatioReport::AtLeastFaster("GEMP.Emit/4", "Signals2.Emit/4", 5),
    RatioReport::AtLeastFaster("GEMP.Emit/16", "Signals2.Emit/16", 7),
};

}  // namespace

/*
 * Times one physics step against a brute-force overlap count on identically built scenes. Each
 * benchmark makes its own Level outside the timed loop and calls MoveDice in every iteration, so
 * both timings include the same movement. The goal at the end refers to the two by their
 * registered names, so a renamed benchmark must be renamed there too.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

// One physics step of a running level: 10 dice hopping along z over 500 resting trigger tables
// (50 lines of 10 under a level root) and one long water box, against the plain way of measuring
// every box through its transforms and testing every die against every box.

namespace {

constexpr int kLines = 50;
constexpr int kTablesPerLine = 10;
constexpr int kDice = 10;
constexpr float kLineSpacing = 2;

// Sits on each die so that the step also pays for delivering enter and exit callbacks.
class Counter : public engine::Component {
 public:
  int events = 0;

 protected:
  void OnTriggerEnter(engine::BoxCollider&) override { ++events; }
  void OnTriggerExit(engine::BoxCollider&) override { ++events; }
};

// The scene plus plain pointers into it. boxes holds the 500 tables and the water, 501 in all, but
// not the dice's own boxes.
struct Level {
  engine::Scene scene;
  std::vector<engine::GameObject*> dice;
  std::vector<engine::BoxCollider*> boxes;
  int frame = 0;

  Level() {
    engine::GameObject& level = scene.CreateObject("Level");
    for (int line = 0; line < kLines; ++line) {
      engine::GameObject& row = scene.CreateObject("Line", &level);
      row.transform().localPosition = {0, 0, kLineSpacing * static_cast<float>(line)};
      for (int i = 0; i < kTablesPerLine; ++i) {
        engine::GameObject& table = scene.CreateObject("Table", &row);
        table.transform().localPosition = {1.5f * static_cast<float>(i - kTablesPerLine / 2), -0.5f, 0};
        auto& box = table.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        boxes.push_back(&box);
      }
    }
    engine::GameObject& water = scene.CreateObject("Water", &level);
    auto& sea = water.AddComponent<engine::BoxCollider>();
    sea.isTrigger = true;
    // 2 * 50 gives a length of 100, and the centre at z = 50 makes it run from 0 to 100, under
    // every line.
    sea.size = {40, 1, kLineSpacing * kLines};
    sea.center = {0, -2, kLineSpacing * kLines / 2};
    boxes.push_back(&sea);
    for (int d = 0; d < kDice; ++d) {
      engine::GameObject& die = scene.CreateObject("Die");
      die.AddComponent<engine::BoxCollider>().size = {0.8f, 0.8f, 0.8f};
      die.AddComponent<engine::Rigidbody>();
      die.AddComponent<Counter>();
      dice.push_back(&die);
    }
  }

  // Each die hops one line every 15 frames, up and down, so pairs begin and end all the time.
  void MoveDice() {
    ++frame;
    for (int d = 0; d < kDice; ++d) {
      const float hop = static_cast<float>((frame + d * 7) % 15) / 15.0f;
      const float line = static_cast<float>(((frame + d * 7) / 15 + d * 3) % kLines);
      const float x = 1.5f * static_cast<float>(d - kDice / 2);
      dice[d]->transform().localPosition = {x, 0.4f + std::sin(hop * 3.14159f), kLineSpacing * (line + hop)};
    }
  }
};

void PhysicsStep(benchmark::State& state) {
  Level level;
  // One step before the loop keeps the first pass over the new scene out of the timing.
  level.scene.physics().Step();
  for (auto _ : state) {
    level.MoveDice();
    level.scene.physics().Step();
  }
  benchmark::DoNotOptimize(level.scene.physics().touchingCount());
}

void NaiveOverlaps(benchmark::State& state) {
  Level level;
  int overlaps = 0;
  std::vector<engine::BoxCollider::Bounds> bounds(level.boxes.size());
  for (auto _ : state) {
    level.MoveDice();
    // Each box is measured once per frame, not once per die; the dice then make 10 * 501 = 5010
    // tests.
    for (std::size_t i = 0; i < level.boxes.size(); ++i) bounds[i] = level.boxes[i]->worldBounds();
    for (engine::GameObject* die : level.dice) {
      const engine::BoxCollider::Bounds own = die->GetComponent<engine::BoxCollider>()->worldBounds();
      for (const auto& b : bounds) overlaps += own.Intersects(b) ? 1 : 0;
    }
    // Makes the sum count as used, so the compiler cannot drop the tests.
    benchmark::DoNotOptimize(overlaps);
  }
}

BENCHMARK(PhysicsStep)->Name("Physics.Step10Dice500Tables");
BENCHMARK(NaiveOverlaps)->Name("Physics.Naive10Dice500Tables");

// Asks for the step to be at least 4 times as fast; the call runs during static initialisation,
// not from a benchmark.
const bool kGoals[] = {RatioReport::AtLeastFaster("Physics.Step10Dice500Tables", "Physics.Naive10Dice500Tables", 4)};

}  // namespace

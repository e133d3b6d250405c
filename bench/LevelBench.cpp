#include <benchmark/benchmark.h>

#include "RatioReport.h"
#include "assets/BuiltInConfig.h"
#include "core/GameSession.h"
#include "data/BaseDataObject.h"
#include "engine/core/Random.h"
#include "level/LevelGenerator.h"

// The generator on the shipped standard level kind: one slide of the window (what a landing
// costs), and a whole level as the game builds it (the first lines, then a slide per line up to
// the last line).

namespace {

const BaseDataObject& Config() {
  static const BaseDataObject config = BaseDataObject::Parse(BuiltInConfigText(), "data");
  return config;
}

const LevelData& Standart() { return Config().LevelDatasDictionary.at(LevelType::Standart); }

constexpr int kFinishLine = 75;  // the middle of the shipped range

void GenerateOneLine(benchmark::State& state) {
  GameSession session;
  engine::Random::Seed(1);
  LevelMap level;
  // Far finish: every slide keeps generating real lines, buffs and runs included.
  LevelGenerator::GenerateLevel(level, 1 << 30, Config(), Standart());
  for (auto _ : state) {
    LevelGenerator::GenerateLine(level, level.begin()->first, level.rbegin()->first, Config(), Standart());
    benchmark::DoNotOptimize(level.rbegin()->second.data());
  }
}

void GenerateWholeLevel(benchmark::State& state) {
  GameSession session;
  engine::Random::Seed(1);
  LevelMap level;
  const int lastLine = kFinishLine + Config().NumberOfLinesAfterFinish;
  for (auto _ : state) {
    LevelGenerator::GenerateLevel(level, kFinishLine, Config(), Standart());
    while (level.rbegin()->first < lastLine) {
      LevelGenerator::GenerateLine(level, level.begin()->first, level.rbegin()->first, Config(), Standart());
    }
    benchmark::DoNotOptimize(level.rbegin()->second.data());
  }
}

BENCHMARK(GenerateOneLine)->Name("Level.GenerateLine");
BENCHMARK(GenerateWholeLevel)->Name("Level.GenerateWholeLevel");

// A level is 83 line generations (53 first lines, 30 slides): building one must stay linear in them.
const bool kGoals[] = {RatioReport::AtMost("Level.GenerateWholeLevel", "Level.GenerateLine", 120)};

}  // namespace

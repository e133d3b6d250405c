/*
 * Isolates tests that use the event bus: SetUp and TearDown both clear the listeners, the emit
 * observer and the log threshold, and console output is collected in lines for the test to
 * compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "engine/core/Console.h"

// The bus and the log threshold are process-wide: every test starts from a clean registry,
// the initial threshold and a captured console.
class BusTest : public ::testing::Test {
 protected:
  using Level = engine::Console::Level;
  struct Line {
    Level level;
    std::string text;
    // Equality and PrintTo let the test library compare captured lines and print them readably on
    // failure.
    friend bool operator==(const Line&, const Line&) = default;
    friend void PrintTo(const Line& line, std::ostream* out) {
      *out << static_cast<int>(line.level) << ":\"" << line.text << '"';
    }
  };

  void SetUp() override {
    GEMP::ClearAllEvents();
    GEMP::SetEmitObserver(nullptr);
    LogSystem::LogImportanceParam = LogSystem::LogImportance::unimportant;
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // fixture is destroyed.
    previousSink_ = engine::Console::SetSink([this](Level level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }

  void TearDown() override {
    engine::Console::SetSink(std::move(previousSink_));
    GEMP::SetEmitObserver(nullptr);
    GEMP::ClearAllEvents();
    LogSystem::LogImportanceParam = LogSystem::LogImportance::unimportant;
  }

  std::vector<Line> lines;

 private:
  engine::Console::Sink previousSink_;
};

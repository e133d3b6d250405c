/*
 * While a ConsoleCapture lives it takes the place of the console's sink and stores each line with
 * its level; its destructor puts the earlier sink back, so nested captures must end in reverse
 * order.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

// Collects console lines for the lifetime of the object.
class ConsoleCapture {
 public:
  struct Line {
    engine::Console::Level level;
    std::string text;
  };

  ConsoleCapture()
      : previous_(engine::Console::SetSink(
            [this](engine::Console::Level level, std::string_view text) { lines_.push_back({level, std::string(text)}); })) {}
  // The installed sink holds this object's address, so a copy would leave the sink filling the
  // original.
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }

  std::vector<std::string> Texts(engine::Console::Level level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines_) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }
  std::vector<std::string> Warnings() const { return Texts(engine::Console::Level::Warning); }
  std::size_t size() const { return lines_.size(); }

 private:
  // Declared before previous_, because initializing previous_ installs the sink that writes here.
  std::vector<Line> lines_;
  engine::Console::Sink previous_;
};

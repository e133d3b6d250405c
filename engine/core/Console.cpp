/*
 * Sends each log line to the installed sink, or to stderr with a level prefix when there is none.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

Console::Sink& CurrentSink() {
  static Console::Sink sink;
  return sink;
}

const char* Prefix(Console::Level level) {
  switch (level) {
    case Console::Level::Info: return "info";
    case Console::Level::Warning: return "warning";
    case Console::Level::Error: return "error";
  }
  return "info";
}

}  // namespace

void Console::Write(Level level, std::string_view text) {
  if (auto& sink = CurrentSink()) {
    sink(level, text);
    return;
  }
  // A string_view need not end in a zero byte, so the length is passed as the precision.
  std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

Console::Sink Console::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine

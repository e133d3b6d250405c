#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The engine's console log. Lines go to stderr unless a sink is installed (tests, the window's overlay).
class Console {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warning(std::string_view text) { Write(Level::Warning, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }
  static void Write(Level level, std::string_view text);

  // Returns the previous sink so a caller can restore it; an empty sink means stderr.
  static Sink SetSink(Sink sink);
};

}  // namespace engine

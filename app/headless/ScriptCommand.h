#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A script line that cannot be run; the runner stops with exit code 2.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int lineNumber, const std::string& reason);
  int lineNumber() const { return lineNumber_; }

 private:
  int lineNumber_;
};

// One line of a headless script.
struct ScriptCommand {
  enum class Kind { Frames, Wait, TapLeft, TapRight, TapAt, Press, Swipe, Emit, Pause, Resume, State, Quit };

  Kind kind = Kind::Frames;
  int lineNumber = 0;
  int frames = 0;
  double seconds = 0;
  float x = 0;
  float y = 0;
  std::string name;        // press, swipe: object name; emit: "Group.Value"
  bool towardLeft = false; // swipe direction
  nlohmann::json payload;  // emit: null when absent

  // Blank lines and comments give nothing.
  static std::optional<ScriptCommand> Parse(std::string_view line, int lineNumber);
};

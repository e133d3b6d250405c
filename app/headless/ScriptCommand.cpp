/*
 * Turns one script line into a ScriptCommand: the comment is cut, the first word picks the kind,
 * and a small parser for that kind checks the arguments and fills the fields it uses. The words
 * are views into the caller's line, but what the command keeps is copied into it, so the command
 * can outlive the line. Malformed input throws a ScriptError that carries the line number.
 */
#include "app/headless/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

ScriptError::ScriptError(int lineNumber, const std::string& reason)
    : std::runtime_error(fmt::format("script line {0}: {1}", lineNumber, reason)), lineNumber_(lineNumber) {}

namespace {

using Kind = ScriptCommand::Kind;

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // Both positions are inclusive, hence the + 1: in "  tap\r" the first is 2 and the last is 4,
  // giving 3 characters.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Splits off the first word; the rest keeps its inner spacing (a JSON payload may hold spaces).
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  text = Trim(text);
  auto end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), Trim(text.substr(end))};
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    auto [word, rest] = SplitWord(text);
    words.push_back(word);
    text = rest;
  }
  return words;
}

double ParseNumber(std::string_view text, int line, const char* what) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12ab" gives 12 and is refused by
  // the end test. It also reads "inf" and "nan", which isfinite rejects.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    throw ScriptError(line, fmt::format("{0} must be a number, got \"{1}\"", what, text));
  }
  return value;
}

void ExpectArgs(const std::vector<std::string_view>& args, std::size_t count, int line, const char* usage) {
  if (args.size() != count) throw ScriptError(line, fmt::format("expected \"{0}\"", usage));
}

ScriptCommand ParseFrames(const std::vector<std::string_view>& args, ScriptCommand command) {
  ExpectArgs(args, 1, command.lineNumber, "frames N");
  double n = ParseNumber(args[0], command.lineNumber, "the frame count");
  // The 1e9 limit is below the largest int, 2147483647, so the cast is defined. 1e3 passes as
  // 1000, while 2.5 fails the floor test.
  if (n < 0 || n != std::floor(n) || n > 1e9) throw ScriptError(command.lineNumber, "the frame count must be a whole number of at least 0");
  command.frames = static_cast<int>(n);
  return command;
}

ScriptCommand ParseWait(const std::vector<std::string_view>& args, ScriptCommand command) {
  ExpectArgs(args, 1, command.lineNumber, "wait SECONDS");
  command.seconds = ParseNumber(args[0], command.lineNumber, "the wait");
  // At 1/30 s a frame the upper limit comes to about 3e8 frames.
  if (command.seconds < 0 || command.seconds > 1e7) throw ScriptError(command.lineNumber, "the wait must be at least 0 seconds");
  return command;
}

ScriptCommand ParseTap(const std::vector<std::string_view>& args, ScriptCommand command) {
  // One word covers three kinds, so the kind is set here from the arguments. "tap left 5" has two
  // arguments and therefore fails as a coordinate.
  if (args.size() == 1 && args[0] == "left") {
    command.kind = Kind::TapLeft;
  } else if (args.size() == 1 && args[0] == "right") {
    command.kind = Kind::TapRight;
  } else if (args.size() == 2) {
    command.kind = Kind::TapAt;
    command.x = static_cast<float>(ParseNumber(args[0], command.lineNumber, "x"));
    command.y = static_cast<float>(ParseNumber(args[1], command.lineNumber, "y"));
  } else {
    throw ScriptError(command.lineNumber, "expected \"tap left\", \"tap right\" or \"tap X Y\"");
  }
  return command;
}

ScriptCommand ParsePress(const std::vector<std::string_view>& args, ScriptCommand command) {
  ExpectArgs(args, 1, command.lineNumber, "press NAME");
  command.name = std::string(args[0]);
  return command;
}

ScriptCommand ParseSwipe(const std::vector<std::string_view>& args, ScriptCommand command) {
  if (args.size() != 2 || (args[1] != "left" && args[1] != "right")) {
    throw ScriptError(command.lineNumber, "expected \"swipe NAME left\" or \"swipe NAME right\"");
  }
  command.name = std::string(args[0]);
  command.towardLeft = args[1] == "left";
  return command;
}

ScriptCommand ParseEmit(std::string_view rest, ScriptCommand command) {
  auto [event, payload] = SplitWord(rest);
  if (event.empty()) throw ScriptError(command.lineNumber, "expected \"emit Group.Value [PAYLOAD]\"");
  command.name = std::string(event);
  if (!payload.empty()) {
    // With exceptions turned off, bad JSON returns a discarded value, which becomes a ScriptError
    // with its line number; HeadlessRunner::Run would not catch the library's own parse error
    // around the script.
    command.payload = nlohmann::json::parse(payload, nullptr, false);
    if (command.payload.is_discarded()) throw ScriptError(command.lineNumber, "the payload is not valid JSON");
  }
  return command;
}

ScriptCommand ParseBare(const std::vector<std::string_view>& args, ScriptCommand command, const char* word) {
  ExpectArgs(args, 0, command.lineNumber, word);
  return command;
}

// A '#' opens a comment at the start of the line or after a blank, so "#fff" inside a
// payload string survives.
std::string_view StripComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

}  // namespace

std::optional<ScriptCommand> ScriptCommand::Parse(std::string_view line, int lineNumber) {
  std::string_view text = Trim(StripComment(line));
  if (text.empty()) return std::nullopt;
  auto [word, rest] = SplitWord(text);
  std::vector<std::string_view> args = Words(rest);
  ScriptCommand command;
  command.lineNumber = lineNumber;
  // The kind is left at its default, Frames, which is why this word is not in the table below.
  if (word == "frames") return ParseFrames(args, command);
  if (word == "tap") return ParseTap(args, command);
  static const std::map<std::string_view, Kind> kinds{
      {"wait", Kind::Wait},   {"press", Kind::Press},   {"swipe", Kind::Swipe}, {"emit", Kind::Emit},
      {"pause", Kind::Pause}, {"resume", Kind::Resume}, {"state", Kind::State}, {"quit", Kind::Quit}};
  auto it = kinds.find(word);
  if (it == kinds.end()) throw ScriptError(lineNumber, fmt::format("unknown command \"{0}\"", word));
  command.kind = it->second;
  switch (command.kind) {
    case Kind::Wait: return ParseWait(args, command);
    case Kind::Press: return ParsePress(args, command);
    case Kind::Swipe: return ParseSwipe(args, command);
    // Emit gets the unsplit rest because its JSON payload may contain blanks, at which Words would
    // break it.
    case Kind::Emit: return ParseEmit(rest, command);
    // pause, resume, state and quit take no arguments. data() can serve as a C string because the
    // keys are views of whole string literals.
    default: return ParseBare(args, command, it->first.data());
  }
}

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be run: the message says why; the exit code is 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HeadlessOptions {
  std::string scriptPath;  // "-" reads standard input; empty runs `frames` frames
  int frames = 300;
  std::string tracePath;
  std::string statePath;  // "-" writes to standard output
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string configPath;
  std::optional<int> logLevel;  // a LogImportance value
};

struct CommandLine {
  enum class Command { Help, Play, Headless };

  Command command = Command::Play;
  HeadlessOptions headless;

  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string HelpText();
};

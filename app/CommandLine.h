#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/simulate/SimulateOptions.h"
#include "data/LevelType.h"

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
  std::string ads = "none";      // the local advertising provider: ready, none or slow
};

// `dicehop [play]`: the game in a window. The shared options (script, trace, state, seed, data
// folder, configuration, log level) mean what they mean headless; `game.frames` is unused.
struct PlayOptions {
  HeadlessOptions game;
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string screenshotPath;    // written after the last frame, then the game exits
  std::optional<int> frames;     // frames to run after the script, then exit; unset: until closed
  int benchFrames = 0;           // > 0: time that many empty and game frames and print the medians
  static constexpr int kScreenshotFrames = 60;  // --screenshot without --frames
};

// `dicehop save decode FILE [--kind pp|ad]`, `dicehop save encode JSON_FILE --kind pp|ad --out FILE`.
struct SaveOptions {
  enum class Action { Decode, Encode };
  enum class Kind { PlayerPrefs, Analytics };

  Action action = Action::Decode;
  std::string file;
  std::optional<Kind> kind;  // unset: from the file name (decode only)
  std::string outPath;       // encode only
};

// `dicehop level [--seed N] [--kind standart|standard|bonus] [--format text|json|png] [--config FILE] [--out FILE]`.
struct LevelOptions {
  enum class Format { Text, Json, Png };

  std::optional<std::uint64_t> seed;  // unset: a fresh seed, printed with the level
  LevelType kind = LevelType::Standart;
  Format format = Format::Text;
  std::string configPath;  // empty: the built-in configuration
  std::string outPath;     // png only: the picture's file
};

struct CommandLine {
  enum class Command { Help, Version, Play, Headless, Save, Level, Simulate };

  Command command = Command::Play;
  // For Help: the command whose options to print; Help itself prints them all.
  Command helpFor = Command::Help;
  PlayOptions play;
  HeadlessOptions headless;
  SaveOptions save;
  LevelOptions level;
  SimulateOptions simulate;

  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string HelpText();
  static std::string HelpText(Command command);
  static std::string VersionText();
};

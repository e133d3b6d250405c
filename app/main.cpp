/*
 * Turns the program's arguments into one parsed command and runs it, with the runner's return
 * value as the exit status. Parsing ends before any command starts, so a usage error exits with 2
 * and nothing has run.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelCommand.h"
#include "app/SaveCommand.h"
#include "app/headless/HeadlessRunner.h"
#include "app/simulate/SimulateCommand.h"
#include "engine/platform/QuitSignals.h"
#ifdef DICEHOP_WITH_WINDOW
#include "app/window/WindowRunner.h"
#endif

namespace {

// Both branches keep the same signature, so main needs no conditional code of its own; without the
// window, asking to play fails with status 1.
int Play(const PlayOptions& options) {
#ifdef DICEHOP_WITH_WINDOW
  return WindowRunner(options, std::cin, std::cout, std::cerr).Run();
#else
  (void)options;
  std::cerr << "dicehop: this build has no window; run \"dicehop headless\" to play without one\n";
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Declared outside the try so the switch can read it; only UsageError is caught, and anything
  // else Parse throws leaves main.
  CommandLine line;
  try {
    line = CommandLine::Parse(args);
  } catch (const UsageError& error) {
    std::cerr << "dicehop: " << error.what() << "\nrun \"dicehop --help\" for the commands and options\n";
    return 2;
  }
  switch (line.command) {
    case CommandLine::Command::Help:
      std::cout << CommandLine::HelpText(line.helpFor);
      return 0;
    case CommandLine::Command::Version:
      std::cout << CommandLine::VersionText();
      return 0;
    case CommandLine::Command::Play:
      engine::QuitSignals::Install();
      return Play(line.play);
    case CommandLine::Command::Headless:
      engine::QuitSignals::Install();
      return HeadlessRunner(line.headless, std::cin, std::cout, std::cerr).Run();
    case CommandLine::Command::Save:
      return SaveCommand(line.save, std::cout, std::cerr).Run();
    case CommandLine::Command::Level:
      return LevelCommand(line.level, std::cout, std::cerr).Run();
    case CommandLine::Command::Simulate:
      // Takes argv[0] separately because args starts after the program's name.
      return SimulateCommand(line.simulate, argv[0], std::cout, std::cerr).Run();
  }
  return 0;
}

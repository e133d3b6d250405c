#pragma once

#include <string>
#include <vector>

// A child process with pipes to its standard input and output, for driving the game binary.
class Subprocess {
 public:
  // `environment` holds NAME=VALUE entries that add to or replace this process's environment for the child.
  explicit Subprocess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;
  ~Subprocess();

  void Write(const std::string& text);
  void CloseInput();
  // Stops reading the child's standard output, as a reader that goes away does.
  void CloseOutput();
  void Signal(int signal);
  // One line of standard output without its newline; empty at end of output.
  std::string ReadLine();
  std::string ReadAll();
  // Waits for the exit and returns its code (128 + signal for a signal).
  int Wait();

 private:
  int pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffered_;
};

// The game binary under test, from the environment ctest sets.
std::string DicehopExecutable();

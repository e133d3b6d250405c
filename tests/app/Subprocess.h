#pragma once

#include <string>
#include <vector>

// A child process with pipes to its standard input and output, for driving the game binary.
class Subprocess {
 public:
  explicit Subprocess(const std::vector<std::string>& argv);
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;
  ~Subprocess();

  void Write(const std::string& text);
  void CloseInput();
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

/*
 * Runs a child process with its standard input and output on pipes. The constructor builds the
 * argument and environment arrays before it forks, so the child only redirects descriptors and
 * calls execve. Reading goes through buffered_, which carries bytes that arrived past one line
 * over to the next ReadLine or ReadAll. A value of -1 in pid_ or a descriptor marks it as already
 * reaped or closed, so CloseInput, CloseOutput and Wait can be repeated.
 */
#include "Subprocess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>

extern char** environ;

Subprocess::Subprocess(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view inherited(*variable);
    // Compares up to and including the '=', so "PATH=/x" replaces "PATH=/bin" but leaves
    // "PATHEXT=.a" alone.
    const auto replaced = [&](const std::string& v) { return inherited.starts_with(v.substr(0, v.find('=') + 1)); };
    if (std::none_of(environment.begin(), environment.end(), replaced)) variables.push_back(*variable);
  }
  for (const std::string& v : environment) variables.push_back(const_cast<char*>(v.c_str()));
  variables.push_back(nullptr);
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[0]);
    // A copy of the write end left open here would keep the child from ever seeing the end of its
    // own input.
    close(in[1]);
    close(out[0]);
    close(out[1]);
    // The parent ignores SIGPIPE; the game must start with the disposition a shell gives it.
    signal(SIGPIPE, SIG_DFL);
    // execve does not search PATH, so argv[0] must itself lead to the file.
    execve(args[0], args.data(), variables.data());
    // Reached only if execve fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  close(in[0]);
  // While the parent held this end open, its reads would never reach end of output.
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
  // Writing to a child that has gone now fails and makes Write throw, instead of killing this
  // process.
  std::signal(SIGPIPE, SIG_IGN);
}

Subprocess::~Subprocess() {
  // Closing both pipes before Wait lets a child blocked on either one move on and exit.
  CloseInput();
  if (fromChild_ >= 0) close(fromChild_);
  if (pid_ > 0) Wait();
}

void Subprocess::Write(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(toChild_, text.data() + done, text.size() - done);
    if (n <= 0) throw std::runtime_error("write to child failed");
    done += static_cast<std::size_t>(n);
  }
}

void Subprocess::CloseInput() {
  if (toChild_ >= 0) close(toChild_);
  toChild_ = -1;
}

void Subprocess::CloseOutput() {
  if (fromChild_ >= 0) close(fromChild_);
  fromChild_ = -1;
}

void Subprocess::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

std::string Subprocess::ReadLine() {
  for (;;) {
    auto newline = buffered_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffered_.substr(0, newline);
      buffered_.erase(0, newline + 1);
      return line;
    }
    char chunk[4096];
    ssize_t n = read(fromChild_, chunk, sizeof chunk);
    // At the end of output an unfinished last line is handed over once; later calls return an
    // empty string.
    if (n <= 0) return std::exchange(buffered_, {});
    buffered_.append(chunk, static_cast<std::size_t>(n));
  }
}

std::string Subprocess::ReadAll() {
  std::string all = std::exchange(buffered_, {});
  char chunk[4096];
  for (ssize_t n; (n = read(fromChild_, chunk, sizeof chunk)) > 0;) all.append(chunk, static_cast<std::size_t>(n));
  return all;
}

int Subprocess::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by signal 9 gives 137.
  return 128 + WTERMSIG(status);
}

std::string DicehopExecutable() {
  const char* path = std::getenv("DICEHOP_EXE");
  return path ? path : "dicehop";
}

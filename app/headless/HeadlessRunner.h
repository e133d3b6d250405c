#pragma once

#include <iosfwd>

#include "app/CommandLine.h"
#include "app/headless/ScriptRunner.h"

// Runs the game without a window at a fixed 1/30 s a frame, driven by a script.
class HeadlessRunner : public ScriptRunner {
 public:
  static constexpr float kFrameSeconds = kFixedFrameSeconds;
  static constexpr int kScreenWidth = 1080;
  static constexpr int kScreenHeight = 1920;

  HeadlessRunner(HeadlessOptions options, std::istream& standardInput, std::ostream& standardOutput,
                 std::ostream& standardError);

  // Returns the process exit code: 0 done (also when the reader of an output left), 1 the run could
  // not be set up or an output could not be written, 2 a script that cannot be read or a bad line.
  int Run();

 private:
  void StepFrame() override;
};

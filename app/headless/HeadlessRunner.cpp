/*
 * Plays the game in fixed steps, either for a given number of frames or by a script, and turns the
 * outcome into an exit code. The script is opened before SetUp, so an unreadable one ends the run
 * before a game exists.
 */
#include "app/headless/HeadlessRunner.h"

#include <ostream>

#include "engine/scene/Scene.h"

HeadlessRunner::HeadlessRunner(HeadlessOptions options, std::istream& standardInput, std::ostream& standardOutput,
                               std::ostream& standardError)
    : ScriptRunner(std::move(options), standardInput, standardOutput, standardError) {}

int HeadlessRunner::Run() {
  if (!OpenScript()) return 2;
  try {
    SetUp(kScreenWidth, kScreenHeight);
  } catch (const std::exception& error) {
    errorStream() << "dicehop: " << error.what() << '\n';
    return 1;
  }
  try {
    if (options().scriptPath.empty()) {
      StepFrames(options().frames);
    } else {
      RunScript();
    }
    Quit();
  } catch (const ScriptError& error) {
    errorStream() << "dicehop: " << error.what() << '\n';
    return 2;
  }
  return FlushOutputs() ? 0 : 1;
}

// Game time advances by the same amount however long the step takes.
void HeadlessRunner::StepFrame() { scene().Step(kFrameSeconds); }

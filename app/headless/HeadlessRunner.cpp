/*
 * Steps options().frames frames when no script path is given, otherwise runs the script, and turns
 * failures into exit codes. SetUp has its own try block so that its exceptions give 1 and a
 * ScriptError gives 2. Quit precedes FlushOutputs so that lines traced while quitting are flushed
 * too.
 */
#include "app/headless/HeadlessRunner.h"

#include <ostream>

#include "engine/scene/Scene.h"

HeadlessRunner::HeadlessRunner(HeadlessOptions options, std::istream& standardInput, std::ostream& standardOutput,
                               std::ostream& standardError)
    : ScriptRunner(std::move(options), standardInput, standardOutput, standardError) {}

int HeadlessRunner::Run() {
  try {
    SetUp(kScreenWidth, kScreenHeight);
  } catch (const std::exception& error) {
    errorStream() << "dicehop: " << error.what() << '\n';
    return 1;
  }
  try {
    if (options().scriptPath.empty()) {
      StepFrames(options().frames);
    } else if (!RunScriptOption()) {
      return 1;
    }
    Quit();
  } catch (const ScriptError& error) {
    errorStream() << "dicehop: " << error.what() << '\n';
    return 2;
  }
  FlushOutputs();
  return 0;
}

void HeadlessRunner::StepFrame() { scene().Step(kFrameSeconds); }

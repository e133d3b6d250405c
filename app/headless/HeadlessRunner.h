#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/headless/JsonLinesFile.h"
#include "app/headless/ScriptCommand.h"

namespace engine {
class Platform;
class Scene;
struct Vector2;
}  // namespace engine

// Runs the game without a window at a fixed 1/30 s a frame, driven by a script.
class HeadlessRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30.0f;
  static constexpr int kScreenWidth = 1080;
  static constexpr int kScreenHeight = 1920;

  HeadlessRunner(HeadlessOptions options, std::istream& standardInput, std::ostream& standardOutput,
                 std::ostream& standardError);
  ~HeadlessRunner();

  // Returns the process exit code: 0 done, 1 the run could not be set up, 2 a bad script line.
  int Run();

 private:
  void SetUp();
  void RunScript(std::istream& script);
  // Returns false once the run must end.
  bool Execute(const ScriptCommand& command);
  void StepFrames(long long count);
  void Tap(engine::Vector2 position);
  void Press(const ScriptCommand& command);
  void Swipe(const ScriptCommand& command);
  void Emit(const ScriptCommand& command);
  void Pause(bool paused);
  void WriteState();
  void Quit();
  bool QuitRequested() const;

  HeadlessOptions options_;
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<engine::Platform> platform_;
  std::unique_ptr<engine::Scene> scene_;
  std::optional<JsonLinesFile> trace_;
  std::optional<JsonLinesFile> state_;
  bool quit_ = false;
};

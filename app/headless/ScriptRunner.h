#pragma once

#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/headless/JsonLinesFile.h"
#include "app/headless/ScriptCommand.h"
#include "core/GameSession.h"

namespace engine {
class Platform;
class Scene;
struct Vector2;
}  // namespace engine

// The game set up as the command line asks (seed, log level, data folder, configuration, the
// main scene, trace and state files) and driven by script commands. What one frame is belongs
// to the subclass: a fixed step as fast as possible headless, a real frame in the window.
class ScriptRunner {
 public:
  static constexpr float kFixedFrameSeconds = 1.0f / 30.0f;

  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;
  virtual ~ScriptRunner();

 protected:
  ScriptRunner(HeadlessOptions options, std::istream& standardInput, std::ostream& standardOutput,
               std::ostream& standardError);

  // Opens options().scriptPath, if any ("-" is standard input), before anything else is touched.
  // Returns false when it cannot be read, after saying so.
  bool OpenScript();
  // Throws std::exception with the reason when the game cannot be set up.
  void SetUp(int screenWidth, int screenHeight);
  // Runs the script OpenScript opened; throws ScriptError for a bad line.
  void RunScript();
  void RunScript(std::istream& script);
  void StepFrames(long long count);
  void Pause(bool paused);
  // Quits when the game, the operating system or a failed output asked for it.
  void QuitIfAsked();
  void Quit();
  // Returns false when an output could not be written, after saying so; a reader that left is
  // the end of the run, not a failure.
  bool FlushOutputs();

  // One frame of the game.
  virtual void StepFrame() = 0;
  // The script's "wait": whole fixed frames by default.
  virtual void Wait(double seconds);

  const HeadlessOptions& options() const { return options_; }
  std::ostream& errorStream() const { return err_; }
  engine::Scene& scene() const { return *scene_; }
  engine::Platform& platform() const { return *platform_; }
  bool quitting() const { return quit_; }

 private:
  // Returns false once the run must end.
  bool Execute(const ScriptCommand& command);
  bool OutputFailed() const;
  void Tap(engine::Vector2 position);
  void Press(const ScriptCommand& command);
  void Swipe(const ScriptCommand& command);
  void Emit(const ScriptCommand& command);
  void WriteState();

  HeadlessOptions options_;
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  std::ifstream scriptFile_;
  std::istream* script_ = nullptr;
  // The run's game state: made first and ended last, after the scene and everything in it.
  GameSession session_;
  std::unique_ptr<engine::Platform> platform_;
  std::unique_ptr<engine::Scene> scene_;
  std::optional<JsonLinesFile> trace_;
  std::optional<JsonLinesFile> state_;
  bool quit_ = false;
};

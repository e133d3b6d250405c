#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/headless/ScriptRunner.h"

namespace scripted {

// The streams a runner writes to, made before the runner that keeps references to them.
struct RunnerStreams {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace scripted

// The whole game in this process on a screen of the test's size, stepped 1/30 s a frame as the
// headless runner steps it, and driven a script at a time, so a test can look at the scene
// between scripts. Its game state is its own and ends with it; the bus stays process-wide, and a
// test empties it with Forget() once the game is gone.
class ScriptedGame : private scripted::RunnerStreams, public ScriptRunner {
 public:
  ScriptedGame(HeadlessOptions options, int width, int height);
  ~ScriptedGame() override;

  // Throws ScriptError for a bad line, as the runner does.
  void Run(const std::string& script);
  engine::Scene& scene() const { return ScriptRunner::scene(); }

  // Empties the bus.
  static void Forget();
  // Writes a player record to `dataDir` as the game saves one: past the tutorial, on location
  // `location` with `progress` levels done there, and, when `awaySeconds` > 0, last closed that
  // long ago (which brings the offline income).
  static void SavePastTutorial(const std::filesystem::path& dataDir, int location, int progress,
                               long long awaySeconds);

 private:
  void StepFrame() override;
};

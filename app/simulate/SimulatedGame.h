#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "app/simulate/LevelResult.h"
#include "core/EventValue.h"

namespace engine {
class GameObject;
}

class InvariantChecker;
class Payload;
class PlayerModel;
class SimulatedClock;

// Levels played headless by a player model, one after another in one game, from the saved
// data in the options' data folder, as a person plays them: the game starts, the model taps
// until the level is won, lost or given up, the win or lose screen's button starts the next,
// and at the end the game is closed, saving as it always does.
class SimulatedGame : public ScriptRunner {
 public:
  // `clock` moves with the game time; `checker` (may be null) looks on after every frame.
  SimulatedGame(HeadlessOptions options, SimulatedClock& clock, InvariantChecker* checker, std::ostream& standardError);

  // Sets the game up and goes to the field; throws std::exception when it cannot be set up.
  void Open();
  LevelResult PlayLevel(PlayerModel& model, float secondsLimit);
  // Through the win or lose screen (or a newly opened location) to a new level, the random source seeded with `seed` as it
  // is built. False when there is no way on (a level given up): the game must be closed.
  bool ToNextLevel(std::uint64_t seed);
  void Close() { Quit(); }
  // Open, then the script's commands; throws ScriptError for a bad line.
  void RunScript(std::istream& script) { ScriptRunner::RunScript(script); }

 private:
  void StepFrame() override;
  void ToTheField();
  void Observe(EventValue event, const Payload& payload);
  void TellWhyThePlayerDied();
  void Tap(bool left);
  bool PlayerMayMove() const;
  void NoteStrongestBot();
  long long frame() const;

  SimulatedClock& clock_;
  InvariantChecker* checker_;
  LevelResult result_;
  bool tryAgain_ = false;
  bool over_ = false;
  bool inputBlocked_ = true;
  long long readySince_ = 0;
  long long tappedAt_ = -1;
  std::optional<long long> playerLandedAt_;
  long long collapsedAt_ = -1;
  long long buffEndedAt_ = -1;
  bool springing_ = false;
  int strongestTier_ = -1;
  float frameSeconds_ = kFixedFrameSeconds;
  std::vector<engine::GameObject*> nextLevelButtons_;
};

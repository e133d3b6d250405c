/*
 * Runs the game inside a test by feeding script text to the headless runner and stepping its scene
 * a fixed time per frame. SavePastTutorial points the process-wide DataManager at a directory,
 * edits the player record it loads there and saves it. Both paths clear the shared event bus, so
 * nothing left on it carries over.
 */
#include "ScriptedGame.h"

#include <algorithm>

#include "core/GEMP.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "progression/WallClock.h"

ScriptedGame::ScriptedGame(HeadlessOptions options, int width, int height)
    : ScriptRunner(std::move(options), in, out, err) {
  // Must come before SetUp: clearing afterwards would also drop whatever set-up had put on the
  // bus.
  Forget();
  SetUp(width, height);
}

// The scene and the game's state leave with the runner's own destructor.
ScriptedGame::~ScriptedGame() = default;

void ScriptedGame::Run(const std::string& script) {
  std::istringstream lines(script);
  RunScript(lines);
}

void ScriptedGame::StepFrame() { scene().Step(kFixedFrameSeconds); }

void ScriptedGame::Forget() { GEMP::ClearAllEvents(); }

void ScriptedGame::SavePastTutorial(const std::filesystem::path& dataDir, int location, int progress,
                                    long long awaySeconds) {
  Forget();
  std::filesystem::create_directories(dataDir);
  DataManager::Configure({dataDir, "test-device", {}});
  DataManager::EnsureLoaded();
  PlayerPrefsDataObject& player = DataManager::PlayerData();
  // The count is one past the last stage index: with 5 stages, 0 to 4, it stores 5.
  player.TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
  player.CurrentLocationIndex = location;
  player.CurrentLocation = DataManager::BaseData().Locations.at(static_cast<std::size_t>(location));
  if (std::ranges::find(player.OpenedLocations, location) == player.OpenedLocations.end()) {
    player.OpenedLocations.push_back(location);
  }
  player.LocationProgress.at(static_cast<std::size_t>(location)).Progress = progress;
  // An awaySeconds of 3600 stores the present time less an hour; zero or less stores 0.
  player.ExitTime = awaySeconds > 0 ? WallClock::Current().UnixSeconds() - awaySeconds : 0;
  DataManager::SavePlayerData();
  Forget();
}

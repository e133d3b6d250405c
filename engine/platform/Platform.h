#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Preferences.h"

namespace engine {

// The platform services a scene reaches: frame rate, version, data folder, preferences, device
// identifier, review dialog, pause and quit. Neither copyable nor movable, as scenes hold its address.
class Platform {
 public:
  static constexpr int kDefaultTargetFrameRate = 30;
  static constexpr std::string_view kTestDeviceIdentifier = "0123456789abcdef0123456789abcdef";

  // Prepares the folder (see DataFolder::Prepare, which may throw), claims it for this game (see
  // DataFolderLock, which throws while another game holds it) and loads the preferences in it.
  explicit Platform(const std::filesystem::path& dataFolder);
  // No folder: in-memory preferences, kTestDeviceIdentifier, an empty data path.
  static Platform ForTests();

  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Stored as given; the window decides what a non-positive rate means.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  std::string_view version() const { return DICEHOP_VERSION; }
  // Absolute; empty in ForTests.
  const std::filesystem::path& persistentDataPath() const { return dataFolder_; }
  Preferences& preferences() { return preferences_; }
  // Read from the data folder, or made and stored there, on the first call.
  const std::string& deviceIdentifier();

  // There is no store dialog on a desktop: the request is counted for the window and tests.
  void RequestReview();
  int reviewRequestCount() const { return reviewRequests_; }

  // The driver of the frame loop polls this and shuts down after the current frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Set by whoever drives the scene, next to Scene::ApplicationPause.
  void SetPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }

 private:
  Platform(Preferences preferences, std::string deviceIdentifier);

  std::filesystem::path dataFolder_;
  // Before the preferences: loading them may already write into the folder.
  std::optional<DataFolderLock> folderLock_;
  Preferences preferences_;
  std::optional<std::string> deviceIdentifier_;
  int targetFrameRate_ = kDefaultTargetFrameRate;
  int reviewRequests_ = 0;
  bool quitRequested_ = false;
  bool paused_ = false;
};

}  // namespace engine

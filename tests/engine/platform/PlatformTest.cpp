/*
 * Covers Platform both as ForTests makes it, with empty paths and a fixed identifier, and as built
 * on a data folder that holds its preferences and device identifier. Lifetime drives the disk
 * tests: a Platform holds its folder until it is destroyed, so an inner scope ends the first one
 * before another is built on the same path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "TempFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceIdentifier.h"
#include "engine/platform/Platform.h"

using engine::Platform;

TEST(Platform, ForTestsStartsWithDefaultsAndTouchesNoDisk) {
  auto platform = Platform::ForTests();
  EXPECT_EQ(platform.targetFrameRate(), 30);
  EXPECT_EQ(platform.version(), DICEHOP_VERSION);
  EXPECT_FALSE(platform.version().empty());
  EXPECT_TRUE(platform.persistentDataPath().empty());
  EXPECT_TRUE(platform.preferences().file().empty());
  EXPECT_EQ(platform.deviceIdentifier(), Platform::kTestDeviceIdentifier);
  EXPECT_FALSE(platform.isPaused());
  EXPECT_FALSE(platform.quitRequested());
  EXPECT_EQ(platform.reviewRequestCount(), 0);
}

TEST(Platform, EachReviewRequestIsCountedAndLogged) {
  auto platform = Platform::ForTests();
  ConsoleCapture console;
  platform.RequestReview();
  platform.RequestReview();
  EXPECT_EQ(platform.reviewRequestCount(), 2);
  EXPECT_EQ(console.Texts(engine::Console::Level::Info).size(), 2u);
}

TEST(Platform, KeepsPreferencesAndDeviceIdentifierInItsDataFolder) {
  TempFolder root;
  // The test does not create `data` itself, so the Platform has to.
  auto folder = root / "data";
  std::string identifier;
  {
    // This one must be gone before `again` is built, or the second constructor would throw
    // DataFolder::Error.
    Platform platform(folder);
    EXPECT_EQ(platform.persistentDataPath(), folder);
    platform.preferences().SetInt("coins", 5);
    identifier = platform.deviceIdentifier();
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
  Platform again(folder);
  EXPECT_EQ(again.preferences().GetInt("coins"), 5);
  EXPECT_EQ(again.deviceIdentifier(), identifier);
  EXPECT_TRUE(engine::DeviceIdentifier::IsWellFormed(identifier));
}

TEST(Platform, OnlyOneGameAtATimeHasADataFolder) {
  TempFolder folder;
  {
    engine::Platform first(folder.path());
    try {
      // The constructor has to throw here while `first` is alive; getting past it records a
      // failure.
      engine::Platform second(folder.path());
      ADD_FAILURE() << "a second game took the folder";
    } catch (const engine::DataFolder::Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(folder.path().string() + ": another dicehop is using it"));
    }
  }
  // The end of the scope above released the folder, so the same path can be taken again.
  EXPECT_NO_THROW(engine::Platform again(folder.path()));
}

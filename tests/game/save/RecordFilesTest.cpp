/*
 * Checks the two smaller saved records, game settings and analytics. Both are written as JSON and
 * parsed back, with absent switches taking their defaults and values of the wrong type raising
 * ConfigError. Settings are written compactly, the analytics record indented.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/AnalyticsDataObject.h"
#include "data/ConfigError.h"
#include "data/GameSettingsDataObject.h"

using testing::HasSubstr;

TEST(GameSettingsDataObject, IsCompactJsonAndMissingSwitchesStayOn) {
  GameSettingsDataObject settings;
  settings.EnableMusic = false;
  // The whole text is compared, so the order of the keys and the absence of spaces count too.
  EXPECT_EQ(settings.ToJson(), R"({"EnableMusic":false,"EnableSounds":true,"EnableVibration":true})");
  const GameSettingsDataObject read = GameSettingsDataObject::Parse(R"({"EnableMusic": false})");
  EXPECT_FALSE(read.EnableMusic);
  EXPECT_TRUE(read.EnableSounds);
  // A string is not accepted in place of a switch, nor is a bare value in place of the object.
  EXPECT_THROW(GameSettingsDataObject::Parse(R"({"EnableMusic": "no"})"), ConfigError);
  EXPECT_THROW(GameSettingsDataObject::Parse("true"), ConfigError);
}

// A file from before the vibration switch reads as it did, vibrating; a saved choice comes back.
TEST(GameSettingsDataObject, VibrationSwitchDefaultsOnAndComesBackAsSaved) {
  struct Case {
    const char* file;
    bool music;
    bool sounds;
    bool vibration;
  };
  // Each row leaves out a different set of keys; what is left out must read as true, whatever the
  // other switches say.
  const Case cases[] = {
      {R"({"EnableMusic":false,"EnableSounds":true})", false, true, true},
      {R"({"EnableMusic":true,"EnableSounds":false})", true, false, true},
      {R"({"EnableMusic":true,"EnableSounds":true,"EnableVibration":false})", true, true, false},
      {R"({"EnableVibration":true})", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const GameSettingsDataObject read = GameSettingsDataObject::Parse(c.file);
    EXPECT_EQ(read.EnableMusic, c.music);
    EXPECT_EQ(read.EnableSounds, c.sounds);
    EXPECT_EQ(read.EnableVibration, c.vibration);
    // The second parse shows that the switch is really written, since a dropped false would come
    // back as true.
    EXPECT_EQ(GameSettingsDataObject::Parse(read.ToJson()).EnableVibration, c.vibration);
  }
  // The number 1 is not taken for true.
  EXPECT_THROW(GameSettingsDataObject::Parse(R"({"EnableVibration": 1})"), ConfigError);
}

TEST(AnalyticsDataObject, KeepsTheIdentityItWasMadeWith) {
  AnalyticsDataObject record = AnalyticsDataObject::Fresh("device-7");
  record.TutorialStarted = true;
  const std::string json = record.ToJson();
  // The indent is four spaces, and the identity is followed by further keys, hence the comma.
  EXPECT_THAT(json, HasSubstr("\n    \"CustomUserId\": \"device-7\","));
  const AnalyticsDataObject read = AnalyticsDataObject::Parse(json);
  EXPECT_EQ(read.CustomUserId, "device-7");
  EXPECT_TRUE(read.TutorialStarted);
  EXPECT_FALSE(read.Registrated);
  // The lambda turns the exception into its message. A null is refused, unlike an absent key,
  // which takes its default. If nothing is thrown, the returned text cannot contain the message
  // and the match fails.
  EXPECT_THAT([] {
    try {
      AnalyticsDataObject::Parse(R"({"Registrated": null})");
    } catch (const ConfigError& error) {
      return std::string(error.what());
    }
    return std::string();
  }(), HasSubstr("ad.dat: Registrated: expected true or false"));
}

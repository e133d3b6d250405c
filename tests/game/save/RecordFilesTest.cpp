/*
 * Checks the JSON form of the two smaller records, settings and analytics: what is written, what
 * is filled in when a key is missing, and what is refused.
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
  EXPECT_EQ(settings.ToJson(), R"({"EnableMusic":false,"EnableSounds":true})");
  const GameSettingsDataObject read = GameSettingsDataObject::Parse(R"({"EnableMusic": false})");
  EXPECT_FALSE(read.EnableMusic);
  EXPECT_TRUE(read.EnableSounds);
  // A missing switch gets its default, but one of the wrong type is an error and is not quietly
  // turned on.
  EXPECT_THROW(GameSettingsDataObject::Parse(R"({"EnableMusic": "no"})"), ConfigError);
  EXPECT_THROW(GameSettingsDataObject::Parse("true"), ConfigError);
}

TEST(AnalyticsDataObject, KeepsTheIdentityItWasMadeWith) {
  AnalyticsDataObject record = AnalyticsDataObject::Fresh("device-7");
  record.TutorialStarted = true;
  const std::string json = record.ToJson();
  EXPECT_THAT(json, HasSubstr("\n    \"CustomUserId\": \"device-7\","));
  const AnalyticsDataObject read = AnalyticsDataObject::Parse(json);
  EXPECT_EQ(read.CustomUserId, "device-7");
  EXPECT_TRUE(read.TutorialStarted);
  EXPECT_FALSE(read.Registrated);
  // Without an exception the lambda returns an empty string, which fails the HasSubstr check.
  EXPECT_THAT([] {
    try {
      // null is not treated as a missing key: it is a value of the wrong type.
      AnalyticsDataObject::Parse(R"({"Registrated": null})");
    } catch (const ConfigError& error) {
      return std::string(error.what());
    }
    return std::string();
  }(), HasSubstr("ad.dat: Registrated: expected true or false"));
}

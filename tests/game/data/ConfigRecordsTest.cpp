/*
 * Checks the small rules that config records carry in their own methods, such as fallbacks,
 * lookups and copies. Fields are set directly, without going through JSON.
 */
#include <gtest/gtest.h>

#include "data/DiceCustomize.h"
#include "data/Location.h"
#include "data/TutorialCheckPoint.h"

TEST(TutorialCheckPoint, ButtonSaysGoodUnlessTheStageNamesIt) {
  TutorialCheckPoint checkPoint;
  EXPECT_EQ(checkPoint.GoodButtonTextValue(), "Good");
  checkPoint.GoodButtonText = "Got it!";
  EXPECT_EQ(checkPoint.GoodButtonTextValue(), "Got it!");
}

// Unlocked takes the ids of the owned skins. Skin 4 is absent from {0, 3}, so it stays locked
// although Default is set; {0, 4} unlocks it without the flag.
TEST(DiceCustomize, OwnedSkinIsUnlockedWhateverItsDefaultFlag) {
  DiceCustomize skin;
  skin.Id = 4;
  skin.Default = true;
  EXPECT_FALSE(skin.Unlocked({0, 3}));
  skin.Default = false;
  EXPECT_TRUE(skin.Unlocked({0, 4}));
}

TEST(DiceCustomize, TierIsLookedUpByTierId) {
  DiceCustomize skin;
  skin.TierId = 1;
  const std::map<int, TierType> tiers{{0, TierType{0, {ResourceType::MONEY, 300}}},
                                      {1, TierType{1, {ResourceType::MONEY, 600}}}};
  ASSERT_NE(skin.Tier(tiers), nullptr);
  EXPECT_EQ(skin.Tier(tiers)->Cost.Count, 600);
  // An unknown tier gives a null pointer, which callers must check before reading the cost.
  skin.TierId = 7;
  EXPECT_EQ(skin.Tier(tiers), nullptr);
}

TEST(DiceCustomize, SavedCopyKeepsTheLookButNotTheShopData) {
  // The second value is the TierId and the last one is Default; CopyForSave puts these two back to
  // -1 and false.
  DiceCustomize skin{3, 2, "Gold", "Shiny", {{AchievementType::TotalJump, 1}}, "Gold/", true};
  const DiceCustomize copy = skin.CopyForSave();
  EXPECT_EQ(copy.Id, 3);
  EXPECT_EQ(copy.Name, "Gold");
  EXPECT_EQ(copy.Description, "Shiny");
  EXPECT_EQ(copy.PrefabNamePrefix, "Gold/");
  ASSERT_EQ(copy.Requirement.size(), 1u);
  EXPECT_EQ(copy.TierId, -1);
  EXPECT_FALSE(copy.Default);
  // An ordinary copy (as containers make) must keep everything.
  const DiceCustomize plain = skin;
  EXPECT_EQ(plain.TierId, 2);
  EXPECT_TRUE(plain.Default);
}

TEST(Location, FogColourStringOverridesOnlyWhenItIsAColour) {
  Location location;
  location.FogColor = engine::Color{0.1f, 0.2f, 0.3f, 1};
  // Text that is no colour must leave FogColor as it was.
  location.FogColorString = "not a colour";
  location.ApplyFogColorString();
  EXPECT_EQ(location.FogColor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  location.FogColorString = "#FFA500";
  location.ApplyFogColorString();
  EXPECT_EQ(location.FogColor, (engine::Color{1, 165.0f / 255.0f, 0, 1}));
}

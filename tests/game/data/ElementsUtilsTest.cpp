#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/BaseDataObject.h"
#include "data/DataManager.h"
#include "data/ElementsUtils.h"

namespace {

DiceCustomize Skin(int id, int tierId) {
  DiceCustomize skin;
  skin.Id = id;
  skin.TierId = tierId;
  return skin;
}

// Skins of tiers 2, 1, 1 in configuration order; tier 1 is the cheaper one on sale.
BaseDataObject ShopOf(std::vector<DiceCustomize> skins) {
  BaseDataObject config;
  config.DiceCustomize = std::move(skins);
  for (const DiceCustomize& skin : config.DiceCustomize) config.DiceCustomizeDictionary[skin.Id] = skin;
  for (int id : {1, 2}) config.TierTypesDictionary[id] = TierType{id, {ResourceType::MONEY, 100 * id}};
  return config;
}

int TierIdOf(const TierType* tier) { return tier ? tier->Id : -1; }

}  // namespace

TEST(ElementsUtils, CurrentTierIsTheLowestAmongSkinsNotOwned) {
  const BaseDataObject config = ShopOf({Skin(0, 2), Skin(1, 1), Skin(2, 1)});
  struct Case {
    std::vector<int> owned;
    int tier;
  };
  for (const Case& c : {Case{{}, 1}, Case{{1}, 1}, Case{{1, 2}, 2}, Case{{0, 2}, 1}, Case{{0, 1, 2}, -1},
                        Case{{2, 0, 1, 7}, -1}}) {
    SCOPED_TRACE(::testing::PrintToString(c.owned));
    const TierType* tier = ElementsUtils::CalcCurrentTier(config, c.owned);
    EXPECT_EQ(TierIdOf(tier), c.tier);
    if (tier) {
      EXPECT_EQ(tier, &config.TierTypesDictionary.at(c.tier));  // the configured record, not a copy
    }
  }
}

TEST(ElementsUtils, SkinWithAnUnknownTierIsPassedOver) {
  const BaseDataObject config = ShopOf({Skin(0, 9), Skin(1, 2)});
  EXPECT_EQ(TierIdOf(ElementsUtils::CalcCurrentTier(config, {})), 2);
  EXPECT_EQ(ElementsUtils::CalcCurrentTier(config, {1}), nullptr);
}

TEST(ElementsUtils, CurrentTierReadsTheConfigurationAndThePlayersSkins) {
  const auto folder = std::filesystem::temp_directory_path() / ("dicehop-tier-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  DataManager::Configure({folder, "test-device", std::nullopt});
  const BaseDataObject& config = DataManager::BaseData();
  std::vector<int>& owned = DataManager::PlayerData().BuyedCustomize;
  owned.clear();
  for (const DiceCustomize& skin : config.DiceCustomize) owned.push_back(skin.Id);
  EXPECT_EQ(ElementsUtils::CalcCurrentTier(), nullptr);
  owned.pop_back();
  EXPECT_EQ(ElementsUtils::CalcCurrentTier(), config.DiceCustomize.back().Tier(config.TierTypesDictionary));
  std::filesystem::remove_all(folder);
}

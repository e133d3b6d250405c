/*
 * Finds the tier whose skins go on sale next by checking the configured skins against the ids the
 * player owns. The overload without arguments supplies the loaded configuration and player record;
 * the other works only on what it is given.
 */
#include "data/ElementsUtils.h"

#include <fmt/format.h>

#include "core/LogSystem.h"
#include "data/BaseDataObject.h"
#include "data/DataManager.h"

const TierType* ElementsUtils::CalcCurrentTier() {
  return CalcCurrentTier(DataManager::BaseData(), DataManager::PlayerData().BuyedCustomize);
}

const TierType* ElementsUtils::CalcCurrentTier(const BaseDataObject& config, const std::vector<int>& buyedCustomize) {
  const TierType* current = nullptr;
  for (const DiceCustomize& skin : config.DiceCustomize) {
    if (skin.Unlocked(buyedCustomize)) continue;
    const TierType* tier = skin.Tier(config.TierTypesDictionary);
    if (!tier) {
      // The validator rejects such a document; skip the skin rather than price it at random.
      LogSystem::Log(fmt::format("ElementsUtils: skin {} names unknown tier {}", skin.Id, skin.TierId),
                     LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
      continue;
    }
    // Unowned skins of tiers 3, 1 and 2 give tier 1.
    if (!current || tier->Id < current->Id) current = tier;
  }
  return current;
}

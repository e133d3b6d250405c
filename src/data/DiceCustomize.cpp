/*
 * Resolves one dice skin against the owned Ids and the tier table its caller passes in, and makes
 * the reduced copy for saving.
 */
#include "data/DiceCustomize.h"

#include <algorithm>

DiceCustomize DiceCustomize::CopyForSave() const {
  DiceCustomize copy = *this;
  // Drops the link to the shop's tier.
  copy.TierId = -1;
  copy.Default = false;
  return copy;
}

bool DiceCustomize::Unlocked(const std::vector<int>& buyedCustomize) const {
  return std::find(buyedCustomize.begin(), buyedCustomize.end(), Id) != buyedCustomize.end();
}

const TierType* DiceCustomize::Tier(const std::map<int, TierType>& tierTypesDictionary) const {
  const auto found = tierTypesDictionary.find(TierId);
  return found == tierTypesDictionary.end() ? nullptr : &found->second;
}

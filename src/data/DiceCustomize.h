#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/CustomizeRequirement.h"
#include "data/TierType.h"

// A dice skin. Its position in the configuration's list equals its Id.
struct DiceCustomize {
  int Id = 0;
  int TierId = 0;
  std::string Name;
  std::string Description;
  std::vector<CustomizeRequirement> Requirement;
  std::string PrefabNamePrefix;
  bool Default = false;  // owned from the start

  // The copy the player's save keeps: the skin's identity and look, not its shop data.
  DiceCustomize CopyForSave() const;

  bool Unlocked(const std::vector<int>& buyedCustomize) const;
  bool Selected(int currentDiceCustomizeIndex) const { return Id == currentDiceCustomizeIndex; }
  // nullptr when no tier has TierId.
  const TierType* Tier(const std::map<int, TierType>& tierTypesDictionary) const;
};

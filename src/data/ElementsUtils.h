#pragma once

#include <vector>

struct BaseDataObject;
struct TierType;

class ElementsUtils {
 public:
  ElementsUtils() = delete;

  // The tier of the next skin on sale: the lowest tier among the skins not yet owned;
  // nullptr when every skin is owned.
  static const TierType* CalcCurrentTier();
  static const TierType* CalcCurrentTier(const BaseDataObject& config, const std::vector<int>& buyedCustomize);
};

/*
 * Measures the field by the level with the longest line; measures that don't come out above 0 keep
 * their defaults.
 */
#include "assets/FieldLayout.h"

#include <algorithm>

#include "data/BaseDataObject.h"

FieldLayout FieldLayout::From(const BaseDataObject& config) {
  FieldLayout layout;
  int elements = 0;
  for (const auto& level : config.LevelDatasList) elements = std::max(elements, level.ElementsInLine);
  // Five tables have four gaps: at an offset of 4.5, half is 9.
  const float halfWidth = config.TableOffset * static_cast<float>(elements - 1) / 2;
  if (halfWidth > 0) {
    layout.halfWidth = halfWidth;
    layout.centreX = halfWidth;
  }
  if (config.DistanceBetweenTable > 0) layout.lineSpacing = static_cast<float>(config.DistanceBetweenTable);
  return layout;
}

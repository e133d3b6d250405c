#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "data/TableType.h"

class LocationAssets;
struct FieldLayout;

namespace engine {
class Resources;
}

// The table templates of one location, "Location/<prefix><kind>", one per kind the generator
// places. Each root carries a LevelCellView and a trigger box; the drawn parts hang below it:
//   Body (the table; on a collapsing table also its Animator)  > Trim
//   Buff (the item, turning slowly)                              buff and coin tables only
//   BuffEffect (hidden; particles and the burst when shown)      buff and coin tables only
class TableTemplates {
 public:
  static constexpr std::array<std::pair<TableType, std::string_view>, 9> kKinds = {{
      {TableType::Simple, "Simple"},
      {TableType::Slider, "Slider"},
      {TableType::Buf1, "Buf1"},
      {TableType::Buf2, "Buf2"},
      {TableType::Buf3, "Buf3"},
      {TableType::Buf4, "Buf4"},
      {TableType::Money, "Money"},
      {TableType::Destroyable, "Destroyable"},
      {TableType::Trap, "Trap"},
  }};
  // Where an item floats above the table top, and how much larger than its mesh it is drawn:
  // the field is seen from high up.
  static constexpr float kItemHeight = 0.35f;
  static constexpr float kItemScale = 1.3f;

  static void Register(engine::Resources& resources, const LocationAssets& assets, const FieldLayout& field);
};

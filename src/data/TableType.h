#pragma once

#include <cstdint>

// Kind of one position of the field; configuration and tutorial rows store these numbers.
enum class TableType : std::int32_t {
  InfoWindow = -100,
  Empty = -1,
  Simple = 0,
  Slider = 1,
  Buf1 = 2,
  Buf2 = 3,
  Buf3 = 4,
  Buf4 = 5,
  Money = 6,
  Destroyable = 7,
  Trap = 8,
};

constexpr bool IsDefined(TableType type) {
  return type == TableType::InfoWindow || (type >= TableType::Empty && type <= TableType::Trap);
}

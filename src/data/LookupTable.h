#pragma once

#include <fmt/format.h>

#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/ConfigError.h"

// Names used when a list cannot be turned into a lookup table.
struct LookupTableNames {
  std::string_view source;  // the document
  std::string_view table;   // e.g. "LevelDatasList[0].BuffDictionary"
  std::string_view list;    // e.g. "LevelDatasList[0].BuffList"
};

template <class Key>
long long PrintableKey(Key key) {
  if constexpr (std::is_enum_v<Key>) {
    return static_cast<std::underlying_type_t<Key>>(key);
  } else {
    return key;
  }
}

// Keys the items of a list by one of their fields; two items with one key are a configuration error.
template <class Key, class Item>
std::map<Key, Item> BuildLookupTable(const std::vector<Item>& items, Key Item::*keyField,
                                     const LookupTableNames& names) {
  std::map<Key, Item> table;
  std::map<Key, std::size_t> positions;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Key key = items[i].*keyField;
    if (const auto [first, added] = positions.emplace(key, i); !added) {
      throw ConfigError(fmt::format("{}: {} key {}: duplicate key ({}[{}] and {}[{}])", names.source, names.table,
                                    PrintableKey(key), names.list, first->second, names.list, i));
    }
    table.emplace(key, items[i]);
  }
  return table;
}

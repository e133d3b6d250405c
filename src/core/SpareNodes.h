#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Nodes a map lets go, kept for its next entry: maps whose entries come and go all through play
// (the dice, their cells, collapse timers) then take nothing from the heap once warm. One store
// per map type, shared by every map of it, holding at most kSpareNodes.
namespace spare_nodes {

constexpr std::size_t kSpareNodes = 64;

template <class Map>
std::vector<typename Map::node_type>& Store() {
  // Never freed: maps may still let nodes go while the program ends.
  static auto* spare = [] {
    auto* nodes = new std::vector<typename Map::node_type>();
    nodes->reserve(kSpareNodes);
    return nodes;
  }();
  return *spare;
}

template <class Map>
void Erase(Map& map, typename Map::iterator it) {
  auto& spare = Store<Map>();
  if (spare.size() < kSpareNodes) {
    typename Map::node_type node = map.extract(it);
    // A kept node holds nothing: a key or value that shares an object would keep it alive.
    node.key() = typename Map::key_type{};
    node.mapped() = typename Map::mapped_type{};
    spare.push_back(std::move(node));
  } else {
    map.erase(it);
  }
}

template <class Map>
void Erase(Map& map, const typename Map::key_type& key) {
  const auto it = map.find(key);
  if (it != map.end()) Erase(map, it);
}

template <class Map>
void Clear(Map& map) {
  while (!map.empty()) Erase(map, map.begin());
}

// Sets the value under key, entering it with a kept node when it is new.
template <class Map>
void Set(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  const auto it = map.lower_bound(key);
  if (it != map.end() && !map.key_comp()(key, it->first)) {
    it->second = std::move(value);
    return;
  }
  auto& spare = Store<Map>();
  if (spare.empty()) {
    map.emplace_hint(it, key, std::move(value));
    return;
  }
  typename Map::node_type node = std::move(spare.back());
  spare.pop_back();
  node.key() = key;
  node.mapped() = std::move(value);
  map.insert(it, std::move(node));
}

}  // namespace spare_nodes

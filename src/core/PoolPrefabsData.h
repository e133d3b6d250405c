#pragma once

#include <utility>

#include "engine/resources/Template.h"

// One template registration of a Pool.
template <class EnumType>
struct PoolPrefabsData {
  EnumType Type;
  engine::Template Prefab;

  PoolPrefabsData(EnumType type, engine::Template prefab) : Type(std::move(type)), Prefab(std::move(prefab)) {}
};

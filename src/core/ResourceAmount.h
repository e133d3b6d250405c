#pragma once

#include "core/ResourceType.h"

// A resource kind and a count. The save record knows it as PlayerPrefsDataObject::ResourceType.
struct ResourceAmount {
  ResourceType Type = ResourceType::MONEY;
  int Count = 0;

  ResourceAmount() = default;
  ResourceAmount(ResourceType type, int count) : Type(type), Count(count) {}

  friend bool operator==(const ResourceAmount&, const ResourceAmount&) = default;
};

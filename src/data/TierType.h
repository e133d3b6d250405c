#pragma once

#include "core/ResourceAmount.h"

// A price tier of the skin shop.
struct TierType {
  int Id = 0;
  ResourceAmount Cost;
};

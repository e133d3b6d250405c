#pragma once

#include "data/LocationType.h"

// The location level the player must have arrived at in location Id.
struct LocationRequirement {
  LocationType Id = LocationType::Base;
  int Level = 0;
};

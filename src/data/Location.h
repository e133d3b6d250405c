#pragma once

#include <string>
#include <vector>

#include "data/LocationRequirement.h"
#include "engine/math/Color.h"

// A themed world: its models, fog and what unlocks it.
struct Location {
  int Id = -1;
  std::string Name;
  std::string Description;
  std::vector<LocationRequirement> Requirement;
  std::string PrefabNamePrefix;
  bool Unlocked = false;       // open from the start
  int StandartLevelCount = 0;  // period of bonus levels
  std::string Icon;
  engine::Color FogColor{0, 0, 0, 0};
  std::string FogColorString;  // overrides FogColor when it reads as a colour

  Location Clone() const { return *this; }
  std::string IconSpritePath() const { return "LocationsIcons/" + Icon; }
  // Sets FogColor from FogColorString; keeps it when the text is no colour.
  void ApplyFogColorString();
};

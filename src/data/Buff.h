#pragma once

#include <string>

#include "data/TableType.h"

// A buff or pickup table of a level kind.
struct Buff {
  std::string Name;
  std::string Description;
  TableType Id = TableType::Simple;
  int AppearChance = 0;        // percent weight for the first special table of a line
  int SecondAppearChance = 0;  // percent weight for the second
  int Duration = 0;            // seconds, before upgrades
  int JumpDistance = 0;        // lines covered by the spring's jump
};

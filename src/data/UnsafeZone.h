#pragma once

#include <string>

#include "data/TableType.h"

struct UnsafeZone {
  std::string Name;
  std::string Description;
  TableType Id = TableType::Simple;
  int AppearChance = 0;
  int SecondAppearChance = 0;
  float DestructionTime = 0;  // seconds until a collapsing table goes
};

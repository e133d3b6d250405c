#pragma once

#include <string>

#include "data/TableType.h"

// A run of special tables, such as a slider.
struct CustomZone {
  std::string Name;
  std::string Description;
  TableType Id = TableType::Simple;
  int MinimumCellCount = 0;
  int MaximumCellCount = 0;
  int AppearChance = 0;
  int SecondAppearChance = 0;
};

#pragma once

#include <vector>

// One line of a fixed layout: per position the table kind plus 1, so 0 is water.
struct LevelRow {
  std::vector<int> Row;
};

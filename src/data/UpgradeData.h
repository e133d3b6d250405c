/*
 * Plain record for one upgrade, with its numbers defaulting to zero.
 */
#pragma once

#include <string>

struct UpgradeData {
  int Id = 0;  // the Upgrade value
  std::string Name;
  int Price = 0;
  float PriceRatio = 0;
  float Param = 0;
  float ParamRatio = 0;
};

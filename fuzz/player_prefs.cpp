/*
 * Checks progress records; the configuration loads once, on the first input.
 */
#include "fuzz/FuzzMain.h"
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlayerPrefs(FuzzInput(data, size), FuzzConfiguration());
  return 0;
}

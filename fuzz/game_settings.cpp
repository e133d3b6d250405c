/*
 * Passes each libFuzzer input to the settings round-trip check.
 */
#include "fuzz/FuzzMain.h"
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGameSettings(FuzzInput(data, size));
  return 0;
}

/*
 * Passes each libFuzzer input to the script-line check, with logging silenced.
 */
#include "fuzz/FuzzMain.h"
#include "fuzz/ScriptFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzScriptLine(FuzzInput(data, size));
  return 0;
}

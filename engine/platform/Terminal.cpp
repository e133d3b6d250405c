/*
 * Asks the C library whether descriptor 2 is a terminal; a browser build always answers no.
 */
#include "engine/platform/Terminal.h"

#if defined(_WIN32)
#include <io.h>
#elif !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

namespace engine {

bool StandardErrorIsTerminal() {
#if defined(_WIN32)
  return _isatty(2) != 0;
#elif defined(__EMSCRIPTEN__)
  return false;
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}

}  // namespace engine

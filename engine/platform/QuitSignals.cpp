#include "engine/platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

#ifndef __EMSCRIPTEN__
#include <signal.h>
#endif

namespace engine {

namespace {

// A handler may only set a flag of this type; it belongs to the process, as signals do.
volatile std::sig_atomic_t quitSignalReceived = 0;

#ifndef __EMSCRIPTEN__
void OnQuitSignal(int) { quitSignalReceived = 1; }

void Handle(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}
#endif

}  // namespace

void QuitSignals::Install() {
#ifndef __EMSCRIPTEN__
  // No SA_RESTART: a read waiting for the next script line returns instead of holding the quit up.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) Handle(signal, OnQuitSignal, SA_RESETHAND);
  Handle(SIGPIPE, SIG_IGN, 0);
#endif
}

bool QuitSignals::Received() { return quitSignalReceived != 0; }

}  // namespace engine

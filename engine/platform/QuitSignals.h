#pragma once

namespace engine {

// The operating system's requests to end the program (SIGTERM, SIGINT, SIGHUP) become a flag the
// frame loop polls, so the game quits as it does when closed and saves on the way out. A reader
// that closes its end of a pipe no longer ends the program either: the write fails and the writer
// decides what that means. The browser has no signals; there both do nothing.
class QuitSignals {
 public:
  // A second signal of the same kind ends the program at once, for a quit that hangs.
  static void Install();
  static bool Received();
};

}  // namespace engine

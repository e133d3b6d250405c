#pragma once

#include <optional>
#include <string>

namespace frontend {

// What this machine offers a window and a sound device, looked at before SDL starts: SDL tries
// every driver it knows, and the libraries behind the missing ones print their failures.
struct Surroundings {
  bool videoDriverAsked = false;  // SDL_VIDEODRIVER set: the player chose
  bool audioDriverAsked = false;  // SDL_AUDIODRIVER set
  bool x11Display = false;
  bool waylandDisplay = false;
  bool drmDevices = false;    // a console without a display server can still show a window
  bool pulseServer = false;   // also PipeWire's stand-in for it
  bool pipewireServer = false;
  bool soundCards = false;
  bool knownSystem = false;   // where the looks above mean something (Linux)
};

// SDL driver lists, best first, comma-separated as SDL's hints take them. Unset: leave it to SDL.
class DriverChoice {
 public:
  static Surroundings Look();
  // Ends with the offscreen driver, so that a run without a display still gets a picture.
  static std::optional<std::string> VideoDrivers(const Surroundings& here);
  // Empty: there is nothing to play sound on.
  static std::optional<std::string> AudioDrivers(const Surroundings& here);
};

}  // namespace frontend

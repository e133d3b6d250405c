/*
 * Builds SDL driver lists from what the environment and the file system show. Look gathers the
 * signs into a Surroundings value, and the two list methods decide from that value alone, without
 * touching the machine again. Both return nullopt when the player named a driver or the system is
 * not Linux.
 */
#include "frontend/DriverChoice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace frontend {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string counts as unset.
  return value && *value;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports false instead of throwing when the path can't be examined.
  return std::filesystem::exists(path, error);
}

// A server's socket in the user's runtime folder, or the system-wide one.
bool HasSocket(const char* userSocket, const char* systemSocket) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    if (Exists(std::filesystem::path(runtime) / userSocket)) return true;
  }
  return systemSocket && Exists(systemSocket);
}

void Append(std::string& list, const char* driver) {
  if (!list.empty()) list += ',';
  list += driver;
}

}  // namespace

Surroundings DriverChoice::Look() {
  Surroundings here;
  here.videoDriverAsked = IsSet("SDL_VIDEODRIVER");
  here.audioDriverAsked = IsSet("SDL_AUDIODRIVER");
#ifdef __linux__
  here.knownSystem = true;
  here.x11Display = IsSet("DISPLAY");
  here.waylandDisplay = IsSet("WAYLAND_DISPLAY");
  here.drmDevices = Exists("/dev/dri");
  here.pulseServer = IsSet("PULSE_SERVER") || HasSocket("pulse/native", "/run/pulse/native");
  here.pipewireServer = HasSocket("pipewire-0", nullptr);
  here.soundCards = Exists("/dev/snd");
#endif
  return here;
}

std::optional<std::string> DriverChoice::VideoDrivers(const Surroundings& here) {
  if (here.videoDriverAsked || !here.knownSystem) return std::nullopt;
  std::string drivers;
  if (here.x11Display) Append(drivers, "x11");
  if (here.waylandDisplay) Append(drivers, "wayland");
  // Direct rendering is offered only when neither display server was seen. With both servers the
  // list is "x11,wayland,offscreen"; with just /dev/dri it is "kmsdrm,offscreen".
  if (here.drmDevices && !here.x11Display && !here.waylandDisplay) Append(drivers, "kmsdrm");
  Append(drivers, "offscreen");
  return drivers;
}

std::optional<std::string> DriverChoice::AudioDrivers(const Surroundings& here) {
  if (here.audioDriverAsked || !here.knownSystem) return std::nullopt;
  std::string drivers;
  if (here.pulseServer) Append(drivers, "pulseaudio");
  if (here.pipewireServer) Append(drivers, "pipewire");
  if (here.soundCards) Append(drivers, "alsa");
  // May be empty, which differs from nullopt: AudioOutput::Open then gives up on sound without
  // starting SDL audio.
  return drivers;
}

}  // namespace frontend

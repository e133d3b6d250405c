/*
 * Starts SDL's haptic subsystem, keeps the first device that can rumble and plays timed pulses on
 * it. The object holds both the device and the subsystem, so OpenFirst shuts the subsystem down
 * itself only when its search finds nothing.
 */
#include "frontend/SdlHapticDevice.h"

#include <SDL.h>

namespace frontend {

namespace {
constexpr float kStrength = 0.75f;
}

std::unique_ptr<SdlHapticDevice> SdlHapticDevice::OpenFirst() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      return std::unique_ptr<SdlHapticDevice>(new SdlHapticDevice(haptic));
    }
    SDL_HapticClose(haptic);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

SdlHapticDevice::~SdlHapticDevice() {
  // The device is closed while its subsystem is still running.
  SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHapticDevice::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  SDL_HapticRumblePlay(haptic_, kStrength, static_cast<Uint32>(milliseconds));
}

}  // namespace frontend

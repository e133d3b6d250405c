#pragma once

#include <memory>

#include "engine/platform/HapticDevice.h"

struct _SDL_Haptic;

namespace frontend {

// The vibration interface over SDL's rumble: the first haptic device SDL finds (a phone's
// vibrator, a game pad's motors).
class SdlHapticDevice : public engine::HapticDevice {
 public:
  static constexpr int kDefaultMilliseconds = 400;

  // nullptr when SDL finds no device that can rumble.
  static std::unique_ptr<SdlHapticDevice> OpenFirst();
  ~SdlHapticDevice() override;

  void Vibrate(int milliseconds) override;
  void VibrateDefault() override { Vibrate(kDefaultMilliseconds); }

 private:
  explicit SdlHapticDevice(_SDL_Haptic* haptic) : haptic_(haptic) {}

  _SDL_Haptic* haptic_;
};

}  // namespace frontend

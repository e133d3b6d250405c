#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

// Named strengths of haptic feedback and a timed pattern of them, over the installed
// engine::HapticDevice. Without a device every request is dropped.
class VibrationUtils {
 public:
  enum class VibrationType : std::int32_t { Small = 0, Tiny = 1, Normal = 2 };

  VibrationUtils() = delete;

  // iphone6 is accepted for the callers' sake and changes nothing.
  static void Vibrate(bool iphone6, VibrationType vibrationType);

  // Waits `delay` seconds, then vibrates `times` times (for ever with `loop`), pausing
  // delayBetweenVibro seconds between vibrations, or one frame when that is not above 0.
  static engine::Routine VibrateSequence(float delayBetweenVibro, int times, VibrationType vibrationType, float delay,
                                         bool loop, bool iphone6);
  // The same pattern, owned by `owner`: it ends when the owner stops its routines or is destroyed.
  static engine::RoutineHandle VibrateSequence(engine::Component& owner, float delayBetweenVibro, int times,
                                               VibrationType vibrationType, float delay, bool loop, bool iphone6);

 private:
  static const std::map<VibrationType, std::function<void()>>& _vibrationMethods();
};

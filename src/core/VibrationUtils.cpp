/*
 * Turns a vibration type into a call on the current haptic device, by way of a table of functions.
 * Vibrate makes one lookup and one call; the sequence coroutine calls it repeatedly with waits
 * between, and the overload taking an owner starts that coroutine on the component.
 */
#include "core/VibrationUtils.h"

#include <fmt/format.h>

#include "core/LogSystem.h"
#include "engine/platform/HapticDevice.h"
#include "engine/scene/Component.h"

namespace {

constexpr int kSmallMilliseconds = 25;
constexpr int kTinyMilliseconds = 15;

void VibrateFor(int milliseconds) {
  if (engine::HapticDevice* device = engine::HapticDevice::Current()) device->Vibrate(milliseconds);
}

void VibrateDefault() {
  if (engine::HapticDevice* device = engine::HapticDevice::Current()) device->VibrateDefault();
}

}  // namespace

const std::map<VibrationUtils::VibrationType, std::function<void()>>& VibrationUtils::_vibrationMethods() {
  // Built on the first call and kept for the rest of the program, so later vibrations only search
  // it.
  static const std::map<VibrationType, std::function<void()>> methods = {
      {VibrationType::Small, [] { VibrateFor(kSmallMilliseconds); }},
      {VibrationType::Tiny, [] { VibrateFor(kTinyMilliseconds); }},
      {VibrationType::Normal, [] { VibrateDefault(); }},
  };
  return methods;
}

void VibrationUtils::Vibrate(bool /*iphone6*/, VibrationType vibrationType) {
  const auto& methods = _vibrationMethods();
  const auto found = methods.find(vibrationType);
  // An enum can hold a number outside its named values, such as 3 cast to the type; that is logged
  // and nothing vibrates.
  if (found == methods.end()) {
    LogSystem::Log(fmt::format("VibrationUtils: unknown vibration type {}", static_cast<int>(vibrationType)),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  found->second();
}

engine::Routine VibrationUtils::VibrateSequence(float delayBetweenVibro, int times, VibrationType vibrationType,
                                                float delay, bool loop, bool iphone6) {
  // Awaited before the count is looked at, so times of 0 without loop still waits and then ends.
  co_await engine::WaitForSeconds{delay};
  const bool pauseInSeconds = delayBetweenVibro > 0;
  // A looping pattern keeps no count, which could only overflow.
  for (int i = 0; loop || i < times; i += loop ? 0 : 1) {
    Vibrate(iphone6, vibrationType);
    // The pause follows the last vibration too: 3 times at 0.5 seconds vibrates at about 0, 0.5
    // and 1 after the delay and ends at about 1.5.
    if (pauseInSeconds) {
      co_await engine::WaitForSeconds{delayBetweenVibro};
    } else {
      // Without this suspension a looping pattern would never give control back.
      co_await engine::NextFrame{};
    }
  }
}

engine::RoutineHandle VibrationUtils::VibrateSequence(engine::Component& owner, float delayBetweenVibro, int times,
                                                      VibrationType vibrationType, float delay, bool loop,
                                                      bool iphone6) {
  return owner.StartRoutine(VibrateSequence(delayBetweenVibro, times, vibrationType, delay, loop, iphone6));
}

#pragma once

#include <utility>

namespace engine {

// The device's vibrator. The window installs the real one; until then (and on machines without
// one) nothing is installed and vibration requests are simply dropped.
class HapticDevice {
 public:
  virtual ~HapticDevice() = default;

  virtual void Vibrate(int milliseconds) = 0;
  // Whatever strength and length the device calls its standard buzz.
  virtual void VibrateDefault() = 0;

  // nullptr when there is no device.
  static HapticDevice* Current() { return current_; }
  // Not owned: the caller keeps the device alive while it is installed. nullptr uninstalls.
  // Returns the previous device, so a caller can put it back.
  static HapticDevice* Install(HapticDevice* device) { return std::exchange(current_, device); }

 protected:
  HapticDevice() = default;
  HapticDevice(const HapticDevice&) = default;
  HapticDevice& operator=(const HapticDevice&) = default;

 private:
  static inline constinit HapticDevice* current_ = nullptr;
};

}  // namespace engine

/*
 * Times frames from a stored start that BeginFrame and Restart set and SecondsToWait reads.
 */
#include "frontend/FrameClock.h"

#include <algorithm>

namespace frontend {

float FrameClock::BeginFrame(double nowSeconds) {
  const double elapsed = started_ ? nowSeconds - frameStart_ : 0.0;
  frameStart_ = nowSeconds;
  started_ = true;
  return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(kMaxFrameSeconds)));
}

void FrameClock::Restart(double nowSeconds) {
  frameStart_ = nowSeconds;
  started_ = true;
}

double FrameClock::SecondsToWait(double nowSeconds, int targetFrameRate) const {
  const int rate = targetFrameRate > 0 ? targetFrameRate : kFallbackFrameRate;
  // At rate 50, a frame begun at 2.000 and checked at 2.015 waits 0.005 seconds; a late one waits
  // zero.
  return std::max(0.0, frameStart_ + 1.0 / rate - nowSeconds);
}

}  // namespace frontend

/*
 * Gives the frame clock made-up times in seconds. BeginFrame turns one absolute time after another
 * into steps, and SecondsToWait counts from the last BeginFrame to the end of the frame.
 */
#include <gtest/gtest.h>

#include "frontend/FrameClock.h"

// A stall (a resume after minutes in the background) must reach the game as one capped step.
TEST(FrameClock, HandsOutRealFrameTimesCappedAfterAStall) {
  frontend::FrameClock clock;
  EXPECT_FLOAT_EQ(clock.BeginFrame(100.0), 0);
  EXPECT_NEAR(clock.BeginFrame(100.033), 0.033f, 1e-5f);
  EXPECT_FLOAT_EQ(clock.BeginFrame(400.0), frontend::FrameClock::kMaxFrameSeconds);
  // Restart moves the reference to 1000, so the 600 seconds since the last frame are not counted.
  clock.Restart(1000.0);
  EXPECT_NEAR(clock.BeginFrame(1000.02), 0.02f, 1e-5f);
  EXPECT_FLOAT_EQ(clock.BeginFrame(999.0), 0) << "a clock going back gives no negative step";
}

TEST(FrameClock, WaitsOutTheRestOfTheFrameAtTheTargetRate) {
  frontend::FrameClock clock;
  clock.BeginFrame(10.0);
  EXPECT_NEAR(clock.SecondsToWait(10.01, 30), 1.0 / 30 - 0.01, 1e-9);
  EXPECT_EQ(clock.SecondsToWait(10.5, 30), 0) << "a late frame does not wait";
  EXPECT_NEAR(clock.SecondsToWait(10.0, 0), 1.0 / frontend::FrameClock::kFallbackFrameRate, 1e-9);
}

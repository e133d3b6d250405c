/*
 * Opens the sound output under SDL driver names set through the environment, so no real device is
 * needed, and checks how far ahead Pump fills the queue and what Open reports on failure. The
 * driver name must be set before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "frontend/AudioOutput.h"

namespace {

// The queue's upper limit in frames, with any fraction cut off.
constexpr auto kTarget = static_cast<std::size_t>(frontend::AudioOutput::kQueueAheadSeconds * frontend::AudioOutput::kSampleRate);

}  // namespace

// SDL's dummy driver takes sound like a device and plays nothing.
TEST(AudioOutput, KeepsTheQueueJustAheadAndHandsTheMixerItsClock) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ostringstream log;
  auto output = frontend::AudioOutput::Open(log);
  if (!output) GTEST_SKIP() << "no dummy sound driver here: " << log.str();
  engine::AudioMixer mixer;
  output->Pump(mixer);
  EXPECT_TRUE(mixer.renderDriven());
  EXPECT_LE(output->queuedFrames(), kTarget);
  EXPECT_GT(output->queuedFrames(), kTarget / 2);
  // There is no wait between these pumps, so they must top the queue up rather than add a full
  // load each time.
  for (int i = 0; i < 5; ++i) output->Pump(mixer);
  EXPECT_LE(output->queuedFrames(), kTarget) << "pumping every frame must not pile up latency";
  EXPECT_EQ(log.str(), "");
}

TEST(AudioOutput, WithoutADeviceSaysSoOnceAndGivesNone) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::ostringstream log;
  EXPECT_EQ(frontend::AudioOutput::Open(log), nullptr);
  const std::string said = log.str();
  EXPECT_NE(said.find("playing silently"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

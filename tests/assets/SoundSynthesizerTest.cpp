#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "assets/SoundSynthesizer.h"
#include "engine/audio/AudioClip.h"

namespace {

using Make = std::function<std::shared_ptr<const engine::AudioClip>()>;

struct Sound {
  std::string name;
  Make make;
};

const Sound kSounds[] = {
    {"Click", [] { return SoundSynthesizer::Click(); }},
    {"Move0", [] { return SoundSynthesizer::Move(0); }},
    {"Death2", [] { return SoundSynthesizer::Death(2); }},
    {"Buff1", [] { return SoundSynthesizer::Buff(1); }},
    {"LevelUp0", [] { return SoundSynthesizer::LevelUp(0); }},
    {"Music0", [] { return SoundSynthesizer::MusicTrack(0); }},
    {"Music2", [] { return SoundSynthesizer::MusicTrack(2); }},
};

}  // namespace

// The clips are timed before they are made: their length must be the one the samples have, and
// the samples must come out the same however often a clip is made.
TEST(SoundSynthesizer, ADeferredSoundIsAsLongAsItsSamplesAndTheSameEveryTime) {
  for (const Sound& sound : kSounds) {
    SCOPED_TRACE(sound.name);
    const auto clip = sound.make();
    EXPECT_EQ(clip->name, sound.name);
    ASSERT_TRUE(clip->makeSamples) << "made on first mix";
    const std::size_t frames = clip->frameCount();
    const std::vector<float> made = clip->makeSamples();
    EXPECT_EQ(made.size(), frames) << "the length the clip was timed by";
    EXPECT_EQ(clip->Samples(), made);
    EXPECT_EQ(sound.make()->Samples(), made) << "another clip of the same sound";
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](float s) { return s >= -1 && s <= 1; }));
    EXPECT_GT(*std::max_element(made.begin(), made.end()), 0.05f) << "it sounds";
  }
}

/*
 * Follows sound from clip to mixed samples: a source starts voices in its scene's mixer, and the
 * mixer either renders them into stereo frames or, while nothing renders, lets game time move
 * them. Most clips hold one constant value, so an output sample is a plain sum of values times
 * volumes. The first Render hands the clock to the renderer for good, so a test that needs game
 * time has to step the scene before it renders. The last tests cover clips whose samples are made
 * only when mixed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;
using engine::Scene;
using testing::Each;
using testing::FloatEq;
using testing::Pointwise;

namespace {

constexpr int kRate = 8000;

// The frame count is seconds times rate, cut to a whole number: 0.01 s at 8000 is 80 frames. One
// sample is stored per frame.
std::shared_ptr<const AudioClip> Constant(float value, double seconds, int rate = kRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "constant";
  clip->sampleRate = rate;
  clip->samples.assign(static_cast<std::size_t>(seconds * rate), value);
  return clip;
}

struct Fixture {
  Scene scene;
  // Refers to the scene's own mixer, so it must be declared after scene.
  AudioMixer& mixer = scene.audio();

  AudioSource& Source(std::shared_ptr<const AudioClip> clip, float volume = 1) {
    auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    return source;
  }
  // Returns interleaved stereo, two samples per frame, so frame n starts at index 2n.
  std::vector<float> Render(std::size_t frames, int rate = kRate) {
    // The filler lies outside the -1 to 1 that the mixer clamps to, so a sample it fails to write
    // shows up in the comparison.
    std::vector<float> out(frames * 2, -9.0f);
    mixer.Render(out, rate);
    return out;
  }
};

}  // namespace

TEST(AudioMixer, SumsVoicesAtTheirVolumesAndClampsTheSum) {
  struct Case {
    const char* name;
    float a, b, volumeB, master;
    float expected;
  };
  const Case cases[] = {
      {"plain sum", 0.25f, 0.5f, 1, 1, 0.75f},
      {"source volume", 0.25f, 0.5f, 0.5f, 1, 0.5f},
      {"master volume", 0.25f, 0.5f, 1, 0.5f, 0.375f},
      {"clamped high", 0.8f, 0.8f, 1, 1, 1},
      {"clamped low", -0.8f, -0.8f, 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so voices of an earlier case do not add to the sum.
    Fixture f;
    f.Source(Constant(c.a, 1)).Play();
    f.Source(Constant(c.b, 1), c.volumeB).Play();
    f.mixer.masterVolume = c.master;
    EXPECT_THAT(f.Render(16), Each(FloatEq(c.expected)));
  }
}

TEST(AudioMixer, ResamplesByLinearInterpolationAndKeepsStereoSides) {
  Fixture f;
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = kRate / 2;
  clip->channels = 2;
  // Three stereo frames whose right side is the negated left, so swapped or blended sides would
  // show. At half the output rate they fill six output frames; the other two of the eight are
  // silent.
  clip->samples = {0.0f, -0.0f, 0.2f, -0.2f, 0.4f, -0.4f};
  f.Source(clip).Play();
  // Twice the clip's rate: every other output frame lies halfway between two of its frames; past
  // the last frame it holds, and then the voice has run out.
  EXPECT_THAT(f.Render(8), Pointwise(FloatEq(), std::vector<float>{0, 0, 0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f,
                                                                  -0.4f, 0.4f, -0.4f, 0, 0, 0, 0}));
  EXPECT_EQ(f.mixer.voiceCount(), 0u);
}

TEST(AudioMixer, MutedVoicesAndAMutedMixerStayQuietButKeepTime) {
  Fixture f;
  AudioSource& muted = f.Source(Constant(0.5f, 0.01));
  muted.mute = true;
  muted.Play();
  f.Source(Constant(0.25f, 1)).Play();
  EXPECT_THAT(f.Render(40), Each(FloatEq(0.25f)));
  f.mixer.mute = true;
  EXPECT_THAT(f.Render(40), Each(FloatEq(0)));
  EXPECT_FALSE(muted.isPlaying()) << "80 frames ran through its 80-frame clip";
}

TEST(AudioSource, OneShotsOverlapEachOtherAndTheSourcesOwnClip) {
  Fixture f;
  AudioSource& source = f.Source(Constant(0.1f, 1));
  source.Play();
  auto hop = Constant(0.2f, 0.001);  // 8 frames
  source.PlayOneShot(hop, 0.5f);
  source.PlayOneShot(hop, 1.0f);
  EXPECT_EQ(f.mixer.voiceCount(), 3u);
  std::vector<float> out = f.Render(10);
  // The clip gives 0.1 and the one-shots 0.2 * 0.5 and 0.2 * 1, which makes 0.4.
  EXPECT_FLOAT_EQ(out[0], 0.1f + 0.1f + 0.2f);
  // Index 18 is the left sample of frame 9, past the eight frames of the one-shots.
  EXPECT_FLOAT_EQ(out[18], 0.1f) << "the one-shots ended, the clip plays on";
  // Play restarts the clip and leaves the one-shots alone; they never loop.
  source.loop = true;
  source.PlayOneShot(hop);
  source.Play();
  // The running clip voice was replaced, not joined: one clip and one one-shot make two voices.
  // Eight frames later only the looping clip is left.
  EXPECT_EQ(f.mixer.voiceCount(), 2u);
  f.Render(8);
  EXPECT_EQ(f.mixer.voiceCount(), 1u);
}

TEST(AudioSource, HeadlessTheClipEndsWithGameTimeAndLoopsWrap) {
  Fixture f;
  AudioSource& once = f.Source(Constant(0.5f, 0.5));
  AudioSource& looping = f.Source(Constant(0.5f, 0.5));
  looping.loop = true;
  once.Play();
  looping.Play();
  // Nothing is rendered in this test, so Step alone moves the playheads.
  f.scene.Step(0.25f);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_FLOAT_EQ(once.time(), 0.25f);
  f.scene.Step(0.25f);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_FLOAT_EQ(once.time(), 0);
  f.scene.Step(0.125f);
  EXPECT_TRUE(looping.isPlaying());
  // 0.625 s have passed on a 0.5 s clip, so the loop stands at 0.125 s.
  EXPECT_FLOAT_EQ(looping.time(), 0.125f);
}

TEST(AudioSource, PauseHoldsThePlayheadUntilUnPause) {
  Fixture f;
  AudioSource& source = f.Source(Constant(0.5f, 1));
  source.Play();
  source.PlayOneShot(Constant(0.25f, 1));
  f.scene.Step(0.25f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  f.scene.Step(0.5f);
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  // Pausing silences the one-shot as well as the clip, and UnPause brings both back: 0.5 + 0.25 =
  // 0.75.
  EXPECT_THAT(f.Render(4), Each(FloatEq(0)));
  source.UnPause();
  EXPECT_THAT(f.Render(4), Each(FloatEq(0.75f)));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(f.mixer.voiceCount(), 0u);
}

TEST(AudioSource, OnceRenderedTheRendererIsTheOnlyClock) {
  Fixture f;
  AudioSource& source = f.Source(Constant(0.5f, 0.5));
  source.Play();
  f.scene.Step(0.25f);  // game time: 0.25 s
  f.Render(kRate / 8);  // the renderer takes over: 0.125 s more
  EXPECT_TRUE(f.mixer.renderDriven());
  // These 2.5 s would carry the 0.5 s clip far past its end if game time still counted. It stays
  // at 0.25 + 0.125 = 0.375 s, and the next 1000 rendered frames finish it.
  for (int i = 0; i < 10; ++i) f.scene.Step(0.25f);
  EXPECT_FLOAT_EQ(source.time(), 0.375f) << "game time no longer moves it";
  f.Render(kRate / 8);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, OnlyALiveSourceSoundsAndSwitchingOffOrDestroyingStopsIt) {
  Fixture f;
  AudioSource& source = f.Source(Constant(0.5f, 1));
  source.gameObject().SetActive(false);
  source.Play();
  source.PlayOneShot(Constant(0.5f, 1));
  // Neither call starts a voice while the object is inactive.
  EXPECT_EQ(f.mixer.voiceCount(), 0u);

  source.gameObject().SetActive(true);
  source.Play();
  source.PlayOneShot(Constant(0.5f, 1));
  source.SetEnabled(false);
  // Disabling the component ends the one-shot too, not only the clip.
  EXPECT_EQ(f.mixer.voiceCount(), 0u);

  source.SetEnabled(true);
  source.Play();
  AudioSource& other = f.Source(Constant(0.25f, 1));
  // The flag is set after the component was added, so switching the object off and on gives it an
  // activation that sees the flag.
  other.playOnAwake = true;
  other.gameObject().SetActive(false);
  other.gameObject().SetActive(true);
  EXPECT_TRUE(other.isPlaying()) << "playOnAwake plays on each activation";
  f.scene.Destroy(&source.gameObject());
  f.scene.Step(0.1f);
  EXPECT_EQ(f.mixer.voiceCount(), 1u);
  EXPECT_THAT(f.Render(2), Each(FloatEq(0.25f)));
}

namespace {

// A clip of `frames` frames left to be made, counting how often its maker runs; the maker
// returns `made` frames of 0.5.
std::shared_ptr<const AudioClip> Deferred(std::size_t frames, std::size_t made, int& makes) {
  // deferredFrames is the length the clip claims and made is what its maker delivers; they may
  // differ. The maker keeps a reference to makes, so the counter has to outlive the clip's use.
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = kRate;
  clip->deferredFrames = frames;
  clip->makeSamples = [made, &makes] {
    ++makes;
    return std::vector<float>(made, 0.5f);
  };
  return clip;
}

}  // namespace

// A clip made on first mix times as its length says without being made, and is made once.
TEST(AudioClip, ADeferredClipTimesWithoutItsSamplesAndIsMadeOnceWhenMixed) {
  Fixture f;
  int makes = 0;
  AudioSource& source = f.Source(Deferred(kRate / 2, kRate / 2, makes));
  source.Play();
  f.scene.Step(0.25f);
  EXPECT_TRUE(source.isPlaying());
  f.scene.Step(0.25f);
  EXPECT_FALSE(source.isPlaying()) << "ended on time";
  EXPECT_EQ(makes, 0) << "timing alone makes nothing";
  source.Play();
  EXPECT_THAT(f.Render(16), Each(FloatEq(0.5f)));
  // The second mix reuses the samples of the first, so the maker's count stays at one.
  EXPECT_THAT(f.Render(16), Each(FloatEq(0.5f)));
  EXPECT_EQ(makes, 1);
}

// Whatever the maker returns, the clip holds as many frames as it said, so mixing never reads
// past its samples.
TEST(AudioClip, ADeferredClipHoldsTheFramesItSaidItWould) {
  struct Case {
    const char* name;
    std::size_t made;
  };
  for (const Case& c : {Case{"short", 3}, Case{"exact", 8}, Case{"long", 20}, Case{"none", 0}}) {
    SCOPED_TRACE(c.name);
    int makes = 0;
    const auto clip = Deferred(8, c.made, makes);
    ASSERT_EQ(clip->Samples().size(), 8u);
    EXPECT_EQ(clip->frameCount(), 8u);
    // A short result is padded with silence and a long one is cut: 3 made frames give three of 0.5
    // and five zeros, and 20 give eight of 0.5.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(clip->Samples()[i], i < c.made ? 0.5f : 0.0f) << i;
    Fixture f;
    f.Source(clip).Play();
    const std::vector<float> out = f.Render(12);
    // Index 22 is the left sample of frame 11, the last one rendered.
    EXPECT_FLOAT_EQ(out[22], 0) << "over after its eight frames";
  }
}

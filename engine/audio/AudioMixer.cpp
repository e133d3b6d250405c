/*
 * Keeps one flat list of voices, each a playhead into a shared clip, and moves them by rendered
 * output or by game time. Both clocks step the playhead through MoveOn, so looping and ending
 * follow one rule. Render adds the unpaused voices into a cleared buffer and clamps only the
 * finished sum. Voices hold their source by plain pointer, so a source's voices have to be removed
 * before it is destroyed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

float SampleAt(const std::vector<float>& samples, int channels, std::size_t frame, int channel) {
  const int c = std::min(channel, channels - 1);  // mono feeds both sides
  return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
}

}  // namespace

bool AudioMixer::MoveOn(Voice& voice, double frames) {
  const auto length = static_cast<double>(voice.clip->frameCount());
  voice.frame += frames;
  if (voice.frame < length) return true;
  if (voice.oneShot || !voice.source->loop) return false;
  // One step can pass the end by more than a whole lap: with 100 frames, a playhead at 250 wraps
  // to 50. The length is never zero here, because only playable clips become voices.
  voice.frame = std::fmod(voice.frame, length);
  return true;
}

float AudioMixer::GainOf(const Voice& voice) const {
  if (mute || voice.source->mute) return 0;
  return masterVolume * voice.source->volume * voice.volumeScale;
}

void AudioMixer::MixVoice(Voice& voice, std::span<float> out, int sampleRate) const {
  const AudioClip& clip = *voice.clip;
  const std::vector<float>& samples = clip.Samples();
  const std::size_t length = clip.frameCount();
  // Clip frames per output frame: a 22050 Hz clip rendered at 44100 moves 0.5 each time, so every
  // other output frame falls halfway between two clip frames.
  const double step = static_cast<double>(clip.sampleRate) / sampleRate;
  const float gain = GainOf(voice);
  const bool loops = !voice.oneShot && voice.source->loop;
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
    const auto at = static_cast<std::size_t>(voice.frame);
    const auto between = static_cast<float>(voice.frame - static_cast<double>(at));
    // Past the last frame a looping clip leans towards its first one; another holds its last.
    const std::size_t next = at + 1 < length ? at + 1 : (loops ? 0 : at);
    for (int side = 0; side < 2; ++side) {
      const float a = SampleAt(samples, clip.channels, at, side);
      const float b = SampleAt(samples, clip.channels, next, side);
      out[i + static_cast<std::size_t>(side)] += gain * (a + (b - a) * between);
    }
    if (!MoveOn(voice, step)) {
      // The empty clip only marks the voice; Render is still iterating over voices_ and erases it
      // after the loop.
      voice.clip.reset();  // ended
      return;
    }
  }
}

void AudioMixer::Render(std::span<float> interleavedStereo, int sampleRate) {
  renderDriven_ = true;
  std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0f);
  if (sampleRate <= 0) return;
  for (Voice& voice : voices_) {
    if (!voice.paused) MixVoice(voice, interleavedStereo, sampleRate);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
  for (float& sample : interleavedStereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::AdvanceGameTime(float seconds) {
  if (renderDriven_ || seconds <= 0) return;
  // The test itself moves the voice, and erase_if applies it exactly once to each. Half a second
  // of a 44100 Hz clip is 22050 frames.
  std::erase_if(voices_, [&](Voice& v) { return !v.paused && !MoveOn(v, seconds * v.clip->sampleRate); });
}

void AudioMixer::StartMain(AudioSource& source, std::shared_ptr<const AudioClip> clip) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
  // With the old main voice gone, this resumes the source's one-shots that were left paused.
  SetPaused(source, false);
  if (clip && clip->IsPlayable()) voices_.push_back({&source, std::move(clip), 0, 1, false, false});
}

void AudioMixer::StartOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (clip && clip->IsPlayable()) voices_.push_back({&source, std::move(clip), 0, volumeScale, true, false});
}

void AudioMixer::StopAll(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

void AudioMixer::SetPaused(const AudioSource& source, bool paused) {
  for (Voice& v : voices_) {
    if (v.source == &source) v.paused = paused;
  }
}

bool AudioMixer::IsSounding(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source && !v.paused; });
}

// The result points into voices_, so starting, stopping or rendering voices can invalidate it.
const AudioMixer::Voice* AudioMixer::MainVoice(const AudioSource& source) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source && !v.oneShot; });
  return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine

/*
 * Turns play, pause and stop requests into voices in the scene's mixer, which does the sounding.
 * The mixer is looked up on the first sound and remembered; until then stopping and pausing do
 * nothing and the time reads 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

AudioSource::~AudioSource() {
  // The mixer's voices point back at this source, so they must go before it does.
  if (mixer_) mixer_->StopAll(*this);
}

AudioMixer& AudioSource::Mixer() {
  if (!mixer_) mixer_ = &scene().audio();
  return *mixer_;
}

bool AudioSource::CanSound() const { return isActiveAndEnabled() && !gameObject().IsDestroyed(); }

void AudioSource::Play() {
  if (CanSound() && clip) Mixer().StartMain(*this, clip);
}

void AudioSource::Stop() {
  if (mixer_) mixer_->StopAll(*this);
}

void AudioSource::Pause() {
  if (mixer_) mixer_->SetPaused(*this, true);
}

void AudioSource::UnPause() {
  if (mixer_) mixer_->SetPaused(*this, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (CanSound() && oneShot) Mixer().StartOneShot(*this, std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() const { return mixer_ && mixer_->IsSounding(*this); }

float AudioSource::time() const {
  const AudioMixer::Voice* voice = mixer_ ? mixer_->MainVoice(*this) : nullptr;
  // 22050 frames into a 44100 Hz clip is 0.5 seconds; looping wraps it.
  return voice ? static_cast<float>(voice->frame / voice->clip->sampleRate) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

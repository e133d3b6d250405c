#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioMixer;
struct AudioClip;

// Plays its clip through the scene's mixer, plus any number of one-shots laid over it. Only an
// active and enabled source sounds: Play on a switched-off one is ignored, and switching it off
// (or destroying it) stops everything it plays. volume, mute and loop are read as it plays.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  // The clip from its start, replacing what the source itself was playing (not its one-shots).
  void Play();
  // Ends the clip and the one-shots.
  void Stop();
  // Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  // Another voice over whatever plays, at volume x volumeScale, never looping.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  // The clip or a one-shot is sounding (a paused source is not).
  bool isPlaying() const;
  // Seconds into the clip while it plays or is paused; 0 otherwise.
  float time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioMixer& Mixer();
  bool CanSound() const;

  AudioMixer* mixer_ = nullptr;  // set on first use
};

}  // namespace engine

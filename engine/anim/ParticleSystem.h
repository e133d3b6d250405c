#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A burst or stream of particles as far as the game sees it: playing or not, for `duration`
// seconds of game time unless it loops. The renderer decides what the particles look like from
// `kind`. With playOnAwake it starts afresh each time it becomes active and enabled; switching it
// off stops it.
class ParticleSystem : public Component {
 public:
  int kind = 0;
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;

  // Starts from the beginning, also when already playing.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the current pass (for a looping system, into the current lap).
  float time() const { return time_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A burst or stream of particles as far as the game sees it: playing or not, for `duration`
// seconds unless it loops. The renderer decides what the particles look like from `kind`.
class ParticleSystem : public Component {
 public:
  int kind = 0;
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine

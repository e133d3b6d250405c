#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

// The simple player: named clips, one playing at a time, started by name.
class Animation : public Component {
 public:
  bool playAutomatically = false;
  std::string defaultClip;

  void AddClip(AnimationClip clip);
  // Starts the clip from its beginning; false for an unknown name.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return clip_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::map<std::string, AnimationClip, std::less<>> clips_;
  std::string clip_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/scene/Component.h"

namespace engine {

// The simple player: named clips, one playing at a time, started by name. A non-looping clip
// stops playing at its end and holds its last pose.
class Animation : public Component {
 public:
  bool playAutomatically = false;
  std::string defaultClip;

  // A clip of the same name replaces the earlier one.
  void AddClip(AnimationClip clip);
  // Starts the clip from its beginning; false for an unknown name.
  bool Play(std::string_view name);
  // Plays defaultClip.
  bool Play() { return Play(defaultClip); }
  void Stop();
  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return clip_; }
  float time() const { return playhead_.time(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  // Shared so the clip being played outlives an event callback that replaces it.
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
  std::string clip_;
  ClipPlayhead playhead_;
  bool playing_ = false;
};

}  // namespace engine

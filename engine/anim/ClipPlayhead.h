#pragma once

#include <cstdint>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Component;

// Where a clip stands in its playback. Advancing samples the clip at the new time, then fires the
// events passed in (previous, new] — from the start of a lap the start itself counts, so an event
// at 0 fires once per pass too. A non-looping clip stops at its length and is no longer sampled,
// so whatever moved its objects afterwards keeps them where it put them.
class ClipPlayhead {
 public:
  void Restart();
  float time() const { return time_; }
  bool Finished(const AnimationClip& clip) const { return !clip.loop && !atStart_ && time_ >= clip.length; }

  // Event callbacks may restart this playhead, switch the owner off or destroy its object: the
  // events still due are dropped then.
  void Advance(const AnimationClip& clip, float seconds, const Component& owner);

 private:
  void FireEvents(const AnimationClip& clip, float from, bool fromIncluded, float to, const Component& owner,
                  bool& interrupted) const;
  bool Interrupted(std::uint64_t restarts, const Component& owner) const;

  float time_ = 0;
  bool atStart_ = true;
  std::uint64_t restarts_ = 0;
};

}  // namespace engine

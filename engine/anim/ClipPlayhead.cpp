/*
 * Moves a clip's time forward, poses the object and fires the events passed on the way. Advance
 * works from the time and start flag it saved on entry, and a restart counter tells it whether the
 * sample function or a callback rewound the playhead meanwhile.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void ClipPlayhead::Restart() {
  time_ = 0;
  atStart_ = true;
  ++restarts_;
}

bool ClipPlayhead::Interrupted(std::uint64_t restarts, const Component& owner) const {
  return restarts != restarts_ || !owner.isActiveAndEnabled() || owner.gameObject().IsDestroyed();
}

void ClipPlayhead::FireEvents(const AnimationClip& clip, float from, bool fromIncluded, float to,
                              const Component& owner, bool& interrupted) const {
  const std::uint64_t restarts = restarts_;
  for (const AnimationClip::Event& event : clip.events) {
    // The start is excluded unless fromIncluded is set, so an event exactly on the previous
    // frame's end time does not fire twice.
    bool passed = (event.time > from || (fromIncluded && event.time == from)) && event.time <= to;
    if (!passed || !event.callback) continue;
    event.callback();
    if (Interrupted(restarts, owner)) {
      interrupted = true;
      return;
    }
  }
}

void ClipPlayhead::Advance(const AnimationClip& clip, float seconds, const Component& owner) {
  if (Finished(clip)) return;
  seconds = std::max(seconds, 0.0f);
  const float from = time_;
  const bool fromIncluded = atStart_;
  const std::uint64_t restarts = restarts_;
  // Cleared before any user code runs, so a restart made by a callback keeps the flag it sets.
  atStart_ = false;

  // A looping clip without a positive length also goes this way, which avoids dividing by zero
  // below.
  if (!clip.loop || clip.length <= 0) {
    time_ = std::clamp(from + seconds, 0.0f, std::max(clip.length, 0.0f));
    if (clip.sample) clip.sample(owner.gameObject(), time_);
    if (Interrupted(restarts, owner)) return;
    bool interrupted = false;
    FireEvents(clip, from, fromIncluded, time_, owner, interrupted);
    return;
  }

  // A long frame may run several laps; each lap fires its events once.
  const float total = from + seconds;
  // With length 1, from 0.75 and seconds 1.5, total is 2.25, laps is 2 and the new time 0.25;
  // events fire over 0.75 to 1, then 0 to 1, then 0 to 0.25.
  const auto laps = static_cast<long>(std::floor(total / clip.length));
  time_ = total - static_cast<float>(laps) * clip.length;
  if (time_ >= clip.length || time_ < 0) time_ = 0;  // rounding at the seam
  if (clip.sample) clip.sample(owner.gameObject(), time_);
  if (Interrupted(restarts, owner)) return;
  bool interrupted = false;
  FireEvents(clip, from, fromIncluded, laps > 0 ? clip.length : time_, owner, interrupted);
  for (long lap = 1; lap <= laps && !interrupted; ++lap) {
    FireEvents(clip, 0, true, lap == laps ? time_ : clip.length, owner, interrupted);
  }
}

}  // namespace engine

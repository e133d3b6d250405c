/*
 * Play selects a stored clip and rewinds the shared playhead; Update then moves that playhead by
 * the frame's time until the clip ends.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
  // The name is copied first because the clip is moved from in the same call that needs the key.
  std::string name = clip.name;
  clips_.insert_or_assign(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

bool Animation::Play(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  clip_ = it->first;
  playing_ = true;
  playhead_.Restart();
  return true;
}

void Animation::Stop() {
  playing_ = false;
  playhead_.Restart();
}

void Animation::Start() {
  // A clip already started by an explicit Play call is not replaced by the default.
  if (playAutomatically && !playing_) Play(defaultClip);
}

void Animation::Update() {
  if (!playing_) return;
  auto it = clips_.find(clip_);
  if (it == clips_.end()) return;
  std::shared_ptr<const AnimationClip> clip = it->second;
  playhead_.Advance(*clip, Component::time().deltaTime, *this);
  // A callback may have started another clip; only the one still current can have ended.
  if (playing_ && clip_ == clip->name && playhead_.Finished(*clip)) playing_ = false;
}

}  // namespace engine

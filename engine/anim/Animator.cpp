/*
 * Drives a small state machine from integer parameters, with booleans stored as 0 or 1 in the same
 * map. Update settles the state first, through the default state and then at most one transition,
 * and only then advances that state's clip, so a new state is sampled in the frame it is entered.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Time.h"

namespace engine {

void Animator::SetInteger(std::string_view name, int value) { parameters_.insert_or_assign(std::string(name), value); }

int Animator::GetInteger(std::string_view name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second;
}

void Animator::SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }

void Animator::Play(std::string_view state) {
  if (!controller) return;
  auto it = controller->states.find(state);
  if (it != controller->states.end()) Enter(it->first);
}

void Animator::Enter(const std::string& state) {
  state_ = state;
  playhead_.Restart();
}

const AnimationClip* Animator::CurrentClip() const {
  if (!controller) return nullptr;
  auto it = controller->states.find(state_);
  return it == controller->states.end() ? nullptr : &it->second;
}

bool Animator::IsFinished() const {
  const AnimationClip* clip = CurrentClip();
  return clip && playhead_.Finished(*clip);
}

void Animator::Start() {
  if (controller && state_.empty()) Play(controller->defaultState);
}

void Animator::TakeTransition() {
  for (const AnimatorController::Transition& t : controller->transitions) {
    // Skipping the current state keeps a parameter that stays at its value from restarting the
    // clip every frame.
    if (t.toState == state_ || GetInteger(t.parameter) != t.value) continue;
    auto it = controller->states.find(t.toState);
    // An unknown target does not end the search, so a later matching transition can still be
    // taken.
    if (it == controller->states.end()) continue;
    Enter(it->first);
    return;
  }
}

void Animator::Update() {
  // Held for the frame: an event callback may swap the controller.
  std::shared_ptr<const AnimatorController> playing = controller;
  if (!playing) return;
  // Covers a controller assigned after Start ran, when no state has been entered yet.
  if (state_.empty()) Play(playing->defaultState);
  TakeTransition();
  if (const AnimationClip* clip = CurrentClip()) playhead_.Advance(*clip, time().deltaTime * speed, *this);
}

}  // namespace engine

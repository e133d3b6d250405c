#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a controller's states on its object. Each frame it takes the first transition whose
// parameter holds its value and whose target is not the current state (entering it from the
// start), advances the current clip by the frame's time times speed, samples it and fires the
// events passed (a negative speed holds the clip). A non-looping clip holds its last pose; a
// looping one fires its events every lap.
// Without a controller it only keeps the parameters, which is all some callers read. An unset
// parameter reads as 0 (false).
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // Enters the state from its start; an unknown state is ignored.
  void Play(std::string_view state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return playhead_.time(); }
  // The current clip has reached its end (never for a looping clip).
  bool IsFinished() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  const AnimationClip* CurrentClip() const;
  void TakeTransition();
  void Enter(const std::string& state);

  std::map<std::string, int, std::less<>> parameters_;
  std::string state_;
  ClipPlayhead playhead_;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "ui/UiEvent.h"

// Lets an animation clip call into the interface code at a chosen frame.
class AnimationEventHandler : public engine::Component {
 public:
  UiEvent<int> AnimationEvent;

  // Called by the clips.
  void EventTrigger(int val) { AnimationEvent.Raise(val); }
};

#pragma once

#include "engine/scene/Component.h"

// Relays the title and win animations' ends to the bus.
class UIAnimationEvent : public engine::Component {
 public:
  // Emits Game.LoadingFinish: the end of the title animation is how loading ends.
  void TitleScreenAnimationFinished();
  // Emits Animation.Win; the index only tells the clips' calls apart.
  void SendEvent(int index);
};

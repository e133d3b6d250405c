#include "characters/BuffAnimation.h"

#include "engine/scene/Transform.h"

void BuffAnimation::Update() {
  if (currentStep < step && flyUp) {
    Move(LocalUp());
    ++currentStep;
  } else if (currentStep <= 0) {
    flyUp = true;
  } else {
    flyUp = false;
    Move(-LocalUp());
    --currentStep;
  }
}

// Along the object's own axes and in world units, whatever its parent's scale.
void BuffAnimation::Move(engine::Vector3 localDirection) {
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.rotation() * localDirection * speed);
}

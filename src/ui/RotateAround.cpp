/*
 * Turns the object each frame, scaled by frame time so speed ignores the frame rate.
 */
#include "ui/RotateAround.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

void RotateAround::Update() {
  engine::Transform& own = transform();
  own.localRotation = own.localRotation * engine::Quaternion::Euler(Direction * (Speed * time().deltaTime));
}

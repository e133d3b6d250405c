#pragma once

#include "characters/BuffAnimation.h"

// The bob of a buff object modelled lying down: "up" is its local back axis (-z).
class BuffAnimationZAxis : public BuffAnimation {
 protected:
  engine::Vector3 LocalUp() const override { return {0, 0, -1}; }
};

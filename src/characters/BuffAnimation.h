#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Bobs a buff object up and down along its own up axis: `step` frames up, as many down, one still
// frame between cycles. Counted in frames, not seconds, so the bob keeps its size at any rate.
class BuffAnimation : public engine::Component {
 public:
  float speed = 0.05f;
  int step = 20;
  int currentStep = 0;
  bool flyUp = true;

 protected:
  void Update() override;
  // The object's own "up" in its local frame; objects modelled lying down bob along another axis.
  virtual engine::Vector3 LocalUp() const { return engine::Vector3::Up(); }

 private:
  void Move(engine::Vector3 localDirection);
};

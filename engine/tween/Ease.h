#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
};

// Maps progress 0..1 to eased progress; 0 and 1 are fixed points.
float Evaluate(Ease ease, float t);

}  // namespace engine

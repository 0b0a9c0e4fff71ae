#pragma once

namespace engine {

// The standard easing families; Back overshoots by 1.70158.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InSine, OutSine, InOutSine,
};

// The eased fraction for t in [0, 1]; 0 and 1 map to themselves.
float EaseValue(Ease ease, float t);

}  // namespace engine

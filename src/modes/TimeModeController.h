#pragma once
#include "engine/Component.h"

namespace modes {

// The time mode's run settings.
class TimeModeController final : public engine::Component {
 public:
  // The run's multiplier of mob health and of the damage mobs deal.
  float difficult = 1;
};

}  // namespace modes

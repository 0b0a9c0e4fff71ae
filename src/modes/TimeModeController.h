#pragma once
#include "engine/Component.h"

namespace modes {

// The time mode's run settings.
class TimeModeController final : public engine::Component {
 public:
  // The progress store's record of the time mode's unlock.
  static bool isUnlock();

  // The run's multiplier of mob health and of the damage mobs deal.
  float difficult() const { return difficult_; }
  void SetDifficult(float difficult) { difficult_ = difficult; }

 private:
  float difficult_ = 1;
};

}  // namespace modes

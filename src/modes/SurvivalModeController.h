#pragma once
#include "engine/Component.h"

namespace modes {

// The survival mode's run settings.
class SurvivalModeController final : public engine::Component {
 public:
  // Energy one survival run costs; set with the scene.
  int energyForPlay = 5;
  // The run's difficulty.
  float difficult = 1;

  int GetEnergyCost() const { return energyForPlay; }
  // The difficulty × the room's players (1 offline or outside a room).
  float GetMobsDamageCoef() const;
};

}  // namespace modes

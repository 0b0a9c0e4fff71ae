#pragma once
#include "engine/Component.h"

namespace modes {

// The survival mode's run settings.
class SurvivalModeController final : public engine::Component {
 public:
  // The survival mode is offered to nobody.
  static bool IsUnlock() { return false; }

  // Energy one survival run costs; set with the scene.
  int GetEnergyCost() const { return energyForPlay_; }
  void SetEnergyForPlay(int energy) { energyForPlay_ = energy; }
  // The run's difficulty.
  void SetDifficult(float difficult) { difficult_ = difficult; }
  // The difficulty × the room's players (1 offline or outside a room).
  float GetMobsDamageCoef() const { return ByPlayers(); }
  float GetMobsHealthCoef() const { return ByPlayers(); }

 private:
  float ByPlayers() const;
  int energyForPlay_ = 5;
  float difficult_ = 1;
};

}  // namespace modes

#pragma once
#include "engine/Component.h"

namespace backend {

// The menu's play-energy widget. It registers itself while enabled, so Get is empty while play
// energy is off or the menu is not loaded. The spend is held in memory until the run room is joined.
class Energy final : public engine::Component {
 public:
  static constexpr const char* energyKey = "Energy";
  static constexpr const char* energyAddTimeKey = "EnergyAddTime";

  int cost = 5;
  int maxEnergy = 40;

  static Energy* Get();
  // True while play energy is off; otherwise whether the current energy covers the play cost.
  static bool CanPlay();

  void OnEnable() override;
  void OnDisable() override;

  int currentEnergy() const { return currentEnergy_; }
  void ReduceEnergy();
  void SetCurrentEnergy();
  void SetLastEnergy();

 private:
  int currentEnergy_ = 0;
  int lastEnergy_ = 0;
};

}  // namespace backend

#pragma once
#include "engine/Component.h"
#include "src/mobs/MobType.h"

namespace mobs {

// A mob's controller: its kind, level and damage scaling.
class MobController : public engine::Component {
 public:
  MobType type = MobType::common;
  int currlevel = 1;
  // A mob's damage = damageCoef × base + skill power × addDamageCoef.
  float damageCoef = 1;
  float addDamageCoef = 0;
  bool isIgnoreForPets = false;
  bool isBoss = false;

  void SetIsInCombat(bool inCombat) { isInCombat_ = inCombat; }
  bool isInCombat() const { return isInCombat_; }
  bool IsBoss() const { return isBoss; }
  // Stops the mob's behaviour.
  void DisableBehavior() { behaviourOn_ = false; }
  bool behaviourOn() const { return behaviourOn_; }

 private:
  bool isInCombat_ = false;
  bool behaviourOn_ = true;
};

}  // namespace mobs

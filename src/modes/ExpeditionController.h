#pragma once
#include "engine/Component.h"

namespace modes {

// The expedition campaign: the numbers its mobs and bosses deal damage with.
class ExpeditionController final : public engine::Component {
 public:
  int mobDamage = 0;
  int bossDamage = 0;
  float damageDifficultCoef = 1;
  // The current expedition's.
  float mobsDamageCoef = 1;

  float GetMobsDamageCoef() const { return mobsDamageCoef; }
  float GetBossDamageCoef() const { return mobsDamageCoef * damageDifficultCoef; }
  float GetDamageDifficultCoef() const { return damageDifficultCoef; }

  // The first controller stays across scene loads; later copies go.
  void Awake() override;
};

}  // namespace modes

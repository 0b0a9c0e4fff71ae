/*
 * Deals damage made of a flat part, scaled by the owner's skill power, and a share of the target's
 * maximum health. Amount works out the number when the effect is applied, and Apply hands it to
 * DelayedHit, so later changes of the stats do not alter a pending hit.
 */
#include "src/core/data/DamageEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/effects/kinds/DelayedHit.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace effects {

int DamageEffect::Amount(const engine::GameObject& affectedObject, const engine::GameObject* owner) const {
  int skillPart = 0;
  if (const player::PlayerParams* params = owner ? player::PlayerParams::GetPlayerParams(owner) : nullptr) {
    skillPart = static_cast<int>(skillDamageCoeff * params->skillPower.GetValue());
  }
  const bool flat = damage != 0 || skillDamageCoeff != 0;
  const bool share = damageHealthPercent != 0;
  if (!flat && !share) return 0;
  int total = 0;
  // With damage 10, skillDamageCoeff 0.5, skill power 20 and damageMult 1.5 this adds 1.5 * (10 +
  // 10) = 30.
  if (flat) total += static_cast<int>(damageMult * static_cast<float>(skillPart + damage));
  if (share) {
    const player::PlayerParams* target = player::PlayerParams::GetPlayerParams(&affectedObject);
    total += target ? static_cast<int>(target->maxHp.GetValue() * damageHealthPercent) : 0;
  }
  // A configured effect is raised to at least 1, but maxDamage is applied last and wins over that
  // floor.
  return std::min(std::max(total, 1), maxDamage);
}

void DamageEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject* owner,
                         const std::any&) const {
  player::Health* health = player::Health::GetHealth(&affectedObject);
  if (!health) {
    engine::Log::Error("Health component not found");
    return;
  }
  const int amount = Amount(affectedObject, owner);
  if (amount == 0) return;
  run::GameManager::Get().StartCoroutine(
      DelayedHit(health, owner, amount, DamagingPlayer(owner), force, damageDelay, applyFx));
}

}  // namespace effects

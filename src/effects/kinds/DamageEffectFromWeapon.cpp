/*
 * Deals a share of the projectile's damage before any critical, taken from the hit data, through
 * the DelayedHit coroutine.
 */
#include "src/core/data/DamageEffectFromWeapon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/effects/kinds/DelayedHit.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

void DamageEffectFromWeapon::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject* owner,
                                   const std::any& data) const {
  player::Health* health = player::Health::GetHealth(&affectedObject);
  if (!health) {
    engine::Log::Error("Health component not found");
    return;
  }
  // Death is checked here, when the effect is applied, before any delay starts.
  if (health->isDead()) return;
  const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data);
  // 50 damage at 0.25 gives 12, the fraction being cut; without projectile data the hit still runs
  // with amount 0.
  const int amount = hit ? static_cast<int>(damageWeaponPercent * static_cast<float>(hit->nonCritDamage)) : 0;
  run::GameManager::Get().StartCoroutine(
      DelayedHit(health, owner, amount, DamagingPlayer(owner), engine::Vector3(0), damageDelay, applyFx));
}

}  // namespace effects

/*
 * Makes a projectile explode unless it belongs to the effect's owner.
 */
#include "src/core/data/ExplodeProjectileEffect.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/skills/projectiles/Projectile.h"

namespace effects {

void ExplodeProjectileEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject* owner,
                                    const std::any&) const {
  auto* projectile = affectedObject.GetComponent<skills::Projectile>();
  if (!projectile) return;
  const realtime::NetworkView* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  // Views are compared by pointer, so with no owner view a projectile that has no owner either is
  // left alone and an owned one explodes.
  if (projectile->owner() != ownerView) projectile->Explode();
}

}  // namespace effects

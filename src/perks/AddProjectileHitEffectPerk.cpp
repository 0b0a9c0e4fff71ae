/*
 * Applies the configured effect to the hero; effect must be set beforehand.
 */
#include "src/perks/AddProjectileHitEffectPerk.h"

#include "engine/GameObject.h"

namespace perks {

void AddProjectileHitEffectPerk::Impact(engine::GameObject& hero) const { effect->Apply(hero, nullptr, nullptr, {}); }

}  // namespace perks

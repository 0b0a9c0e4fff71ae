/*
 * Heals the target by the fixed healValue.
 */
#include "src/core/data/HealEffect.h"

#include "engine/Log.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void HealEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*, const std::any&) const {
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&affectedObject);
  // A holder of heal_on_lvlUp gets no healing from this effect; the check comes first, so such a
  // target logs no error either.
  if (perks && perks->HavePerk(player::PerkType::heal_on_lvlUp)) return;
  player::Health* health = player::Health::GetHealth(&affectedObject);
  if (!health) {
    engine::Log::Error("Health component not found");
    return;
  }
  health->Heal(healValue);
}

}  // namespace effects

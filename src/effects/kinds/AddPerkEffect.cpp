/*
 * Adds the configured perk and value to the target's PlayerPerks, or logs an error when it has
 * none.
 */
#include "src/core/data/AddPerkEffect.h"

#include "engine/Log.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void AddPerkEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*, const std::any&) const {
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&affectedObject);
  if (!perks) {
    engine::Log::Error("Health component not found");
    return;
  }
  // The cast checks no range, so perkType must hold a valid PerkType number.
  perks->AddPerk(static_cast<player::PerkType>(perkType), value, isSingle);
}

}  // namespace effects

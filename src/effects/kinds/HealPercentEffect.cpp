/*
 * Heals a share of the target's current maximum health, adjusted by its perks. With isOnlyMine
 * set, it acts only on the client that owns the target.
 */
#include "src/core/data/HealPercentEffect.h"

#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void HealPercentEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                              const std::any& data) const {
  if (isOnlyMine) {
    const auto* view = affectedObject.GetComponent<realtime::NetworkView>();
    if (!view || !view->isMine()) return;
  }
  player::Health* health = player::Health::GetHealth(&affectedObject);
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&affectedObject);
  if (!health || !params) {
    engine::Log::Error("PlayerHealth component not found");
    return;
  }
  float value = params->maxHp.GetValue() * healPercent;
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&affectedObject);
  // heal_amplify adds to the amount: 200 maximum health at 0.1 gives 20, and a perk value of 0.5
  // makes it 30.
  if (perks && perks->HavePerk(player::PerkType::heal_amplify)) value += value * perks->GetPerkValue(player::PerkType::heal_amplify);
  const auto* perk = std::any_cast<player::PerkType>(&data);
  // The caller may name the perk that set off the heal in data; binding_healing then multiplies
  // the amount, so 0.5 turns 30 into 15.
  if (perk && *perk == player::PerkType::binding_healing && perks) {
    value *= perks->GetPerkValue(player::PerkType::binding_healing);
  }
  health->Heal(static_cast<int>(value));
}

}  // namespace effects

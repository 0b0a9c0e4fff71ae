/*
 * Adds a perk to the buff's target on each start step and, when the buff ends, takes back by index
 * what it added.
 */
#include "src/effects/buffs/AddPerkBuff.h"

#include "engine/Log.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void AddPerkBuff::OnStart() {
  BuffBase::OnStart();
  if (applyingPerk == player::PerkType::none) {
    engine::Log::Warning("perk is not setted");
    return;
  }
  CountFightsDownWhenFullStacked();
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject());
  const player::Health* health = affectedObjHealth();
  if (!perks || !health || health->isDead()) {
    engine::Log::Warning("perk in PlayerPerks not found");
    return;
  }
  // A refreshed stack runs OnStart again, so several indices can gather here.
  perkIndices_.push_back(perks->AddPerk(applyingPerk, perkValue, isPerkSingle, static_cast<BuffBase*>(this)));
}

void AddPerkBuff::OnEnd() {
  StopCountingFights();
  BuffBase::OnEnd();
  if (player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject())) {
    for (int index : perkIndices_) {
      // An entry can disappear before the buff ends, so each index is checked before it is
      // removed.
      if (perks->HavePerk(index)) perks->RemovePerk(index);
    }
  }
  perkIndices_.clear();
}

}  // namespace effects

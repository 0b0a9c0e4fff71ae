/*
 * Counts poison stacks and, on the owner's client, rolls for an instant kill at each stack after
 * the first; OnStart looks up the owner's perks that the roll needs.
 */
#include "src/effects/buffs/PoisonBuff.h"

#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobType.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void PoisonBuff::OnStart() {
  // The separate flag keeps an owner without perks from being looked up again at each start.
  if (!ownerPerksCached_) {
    ownerPerks_ = player::PlayerPerks::GetPlayerPerks(GetOwner());
    ownerPerksCached_ = true;
  }
  ChangeBaseParamsBuff::OnStart();
}

void PoisonBuff::IncreaseStack() {
  BuffBase::IncreaseStack();
  ++stacks_;
  if (stacks_ < 2) return;
  const realtime::NetworkView* owner = ownerView();
  const player::PlayerPerks* perks = ownerPerks_.get();
  if (!owner || !owner->isMine() || !perks || !perks->HavePerk(player::PerkType::improved_poison)) return;
  auto* mob = dynamic_cast<player::MobHealth*>(affectedObjHealth());
  if (!mob || mob->isBoss() || mob->GetMobType() != mobs::MobType::common) return;
  // A perk value of 0.25 kills on a roll of 0.1 and not on 0.4.
  if (perks->GetPerkValue(player::PerkType::improved_poison) >= engine::Random::value()) {
    mob->KillByImprovedPoison(owner->viewID());
  }
}

}  // namespace effects

/*
 * Gives the target the feared perk at the start and takes it back at the end. If the owner has the
 * improved fear perk, the fear lasts longer and its end deals a share of maximum health as damage.
 */
#include "src/effects/buffs/FearBuff.h"

#include "realtime/NetworkView.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

bool FearBuff::HasImprovedFear() const {
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(GetOwner());
  return perks && perks->HavePerk(player::PerkType::improved_fear);
}

void FearBuff::OnStart() {
  // The duration must grow before AddPerk below receives it: 3 seconds with a coefficient of 2
  // become 6, and stay 6 at a restart.
  if (HasImprovedFear() && !isDurationIncreased_) {
    duration *= perkTimeIncreaseCoef;
    isDurationIncreased_ = true;
  }
  BuffBase::OnStart();
  CountFightsDownWhenFullStacked();
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject());
  if (!perks || !affectedObjHealth()) return;
  perkIndices_.push_back(perks->AddPerk(player::PerkType::feared, duration, isPerkSingle, static_cast<BuffBase*>(this)));
}

void FearBuff::OnEnd() {
  StopCountingFights();
  BuffBase::OnEnd();
  // No perk given means no fear took hold, so the closing damage is skipped too.
  if (perkIndices_.empty()) return;
  if (player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject())) {
    for (int index : perkIndices_) {
      if (perks->HavePerk(index)) perks->RemovePerk(index);
    }
  }
  perkIndices_.clear();
  player::Health* health = affectedObjHealth();
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject());
  if (!HasImprovedFear() || !health || health->isDead() || !params) return;
  const realtime::NetworkView* owner = ownerView();
  // With 200 maximum health and 0.25 this deals 50, cut to a whole number. An owner without a view
  // is reported as actor -1.
  health->Damage(static_cast<int>(params->maxHp.GetValue() * damagePercent), owner ? owner->ownerActorNr() : -1,
                 GetOwner(), {0, 0, 0}, false, false, nullptr);
}

}  // namespace effects

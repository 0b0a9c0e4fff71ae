/*
 * Slows the target through one speed multiplier, held by its handle from start to end, and may add
 * a freeze at each start.
 */
#include "src/effects/buffs/RigorBuff.h"

#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/HitData.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void RigorBuff::LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) {
  freezeBuff = assets.Ref(entry, "freezeBuff");
}

void RigorBuff::OnStart() {
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(GetOwner());
  engine::GameObject* target = affectedObject();
  // With a perk value of 0.3 a roll of 0.2 freezes and one of 0.5 does not. This comes before the
  // speedMult check, so a buff without a slow can still freeze.
  if (freezeBuff && target && perks && perks->HavePerk(player::PerkType::improved_rigor) &&
      perks->GetPerkValue(player::PerkType::improved_rigor) >= HitRoll(data())) {
    BuffBase::AddBuff(*freezeBuff, *target, affectingObject(), GetOwner(), data());
  }
  BuffBase::OnStart();
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(target);
  if (speedMult == 0 || !params) return;
  // A restack drops its old multiplier first; overwriting the handle would leave that one on the
  // target for good.
  if (index_speedMult_ > 0) params->speed.RemoveMultValue(index_speedMult_);
  index_speedMult_ = params->speed.AddMultValue(speedMult);
}

void RigorBuff::OnEnd() {
  if (player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject());
      params && speedMult != 0 && index_speedMult_ > 0) {
    params->speed.RemoveMultValue(index_speedMult_);
  }
  index_speedMult_ = 0;
  BuffBase::OnEnd();
}

}  // namespace effects

/*
 * Ends the weaker fury on the same target, then starts as an ordinary FuryBuff.
 */
#include "src/effects/buffs/FuryBuffImproved.h"

#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/CurrentBuffs.h"

namespace effects {

void FuryBuffImproved::LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) {
  furyBuff = assets.Ref(entry, "furyBuff");
}

void FuryBuffImproved::OnStart() {
  if (CurrentBuffs* buffs = affectedObjBuffs(); buffs && furyBuff) {
    if (BuffBase* plain = buffs->FindBuff(furyBuff->name)) plain->ForceStop();
  }
  // Runs after the stop because FuryBuff::OnEnd removes by perk type and could otherwise take this
  // buff's perk.
  FuryBuff::OnStart();
}

}  // namespace effects

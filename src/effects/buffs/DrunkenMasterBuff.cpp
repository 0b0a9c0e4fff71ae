/*
 * Listens to the target's onBuffAdd while it runs and adds skill power for each potion buff
 * registered. With spPerBottle at 3, three potions give 9.
 */
#include "src/effects/buffs/DrunkenMasterBuff.h"

#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/stats/PlayerParams.h"

namespace effects {

void DrunkenMasterBuff::OnStart() {
  BuffBase::OnStart();
  // A zero listener id means not subscribed, so a repeated start does not count each potion twice.
  if (CurrentBuffs* buffs = affectedObjBuffs(); buffs && buffListener_ == 0) {
    buffListener_ = buffs->onBuffAdd.Subscribe([this](BuffBase* buff) { OnBuffAdd(buff); });
  }
}

void DrunkenMasterBuff::OnBuffAdd(const BuffBase* buff) {
  // Refused potions raise no onBuffAdd and so do not count.
  if (!buff || buff->buffTag != BuffTag::potion) return;
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject());
  if (!params) return;
  params->AddSpAdditiveVal(spPerBottle);
  totalSp_ += spPerBottle;
  ++totalBottles_;
}

void DrunkenMasterBuff::OnEnd() {
  if (CurrentBuffs* buffs = affectedObjBuffs(); buffs && buffListener_ != 0) buffs->onBuffAdd.Unsubscribe(buffListener_);
  buffListener_ = 0;
  BuffBase::OnEnd();
}

}  // namespace effects

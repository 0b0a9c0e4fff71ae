/*
 * Gives the target two perks at the start and takes back at the end those it still has.
 */
#include "src/effects/buffs/PumpkinTrickBuff.h"

#include "src/player/stats/PlayerPerks.h"

namespace effects {

void PumpkinTrickBuff::OnStart() {
  BuffBase::OnStart();
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject());
  if (!perks) return;
  // The cast passes the buff under its base type, not as a PumpkinTrickBuff pointer.
  perks->AddPerk(player::PerkType::horror, duration, true, static_cast<BuffBase*>(this));
  perks->AddPerk(player::PerkType::pumpkin_trick, duration, true, addDamage);
}

void PumpkinTrickBuff::OnEnd() {
  BuffBase::OnEnd();
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject());
  if (!perks) return;
  // Both perks were given for a duration of their own, so either may already be gone.
  if (perks->HavePerk(player::PerkType::horror)) perks->RemovePerk(player::PerkType::horror);
  if (perks->HavePerk(player::PerkType::pumpkin_trick)) perks->RemovePerk(player::PerkType::pumpkin_trick);
}

}  // namespace effects

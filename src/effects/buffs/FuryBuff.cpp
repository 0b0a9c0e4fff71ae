/*
 * Holds a damage perk on the hero while its health is below the maximum. Each onSetHealth signal
 * is compared with the current maximum, and isActive_ keeps further hits from adding the perk
 * again.
 */
#include "src/effects/buffs/FuryBuff.h"

#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void FuryBuff::OnStart() {
  BuffBase::OnStart();
  player::Health* health = affectedObjHealth();
  if (!health) return;
  if (healthListener_ == 0) healthListener_ = health->onSetHealth.Subscribe([this](int h) { OnHealth(h); });
  // Checks at once, so a hero already hurt gets the perk without waiting for the next health
  // change.
  OnHealth(health->health());
}

void FuryBuff::OnHealth(int health) {
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(affectedObject());
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject());
  if (!params || !perks) return;
  const float max = params->maxHp.GetValue();
  // With a maximum of 100, a drop to 99 adds the perk, 98 changes nothing and 100 removes it.
  if (max > static_cast<float>(health) && !isActive_) {
    perks->AddPerk(perk, DamageBonus(), true);
    isActive_ = true;
  } else if (static_cast<float>(health) >= max) {
    perks->RemovePerk(perk);
    isActive_ = false;
  }
}

void FuryBuff::OnEnd() {
  // Removal goes by perk type, not by a handle to the one added here.
  if (player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(affectedObject())) perks->RemovePerk(perk);
  isActive_ = false;
  if (player::Health* health = affectedObjHealth(); health && healthListener_ != 0) {
    health->onSetHealth.Unsubscribe(healthListener_);
  }
  healthListener_ = 0;
  BuffBase::OnEnd();
}

}  // namespace effects

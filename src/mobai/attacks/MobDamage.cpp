#include "src/mobai/attacks/MobDamage.h"

#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

namespace {
// A boss created for heroes fights each one past the first harder; 0 heroes means no creation data.
int WithPartyShare(const mobs::MobController& mob, int damage) {
  const int heroes = mob.GetPlayersOnBoss();
  if (heroes <= 0) return damage;
  return damage + static_cast<int>(mobs::RoomMobsManager::Get().GetBossDamageCoef() * static_cast<float>(damage * (heroes - 1)));
}
}  // namespace

int MobDamage::Of(const mobs::MobController& mob, int base) {
  if (!mob.IsBoss()) return player::PlayerParams::GetMobDefaultDamage(base);
  return WithPartyShare(mob, player::PlayerParams::GetBossDefaulDamage(base));
}

int MobDamage::OfPower(const mobs::MobController& mob, int base, float skillPower) {
  const int damage = static_cast<int>(static_cast<float>(base) + skillPower);
  return mob.IsBoss() ? WithPartyShare(mob, damage) : damage;
}

}  // namespace mobai

#include "src/mobai/attacks/MobDamage.h"

#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

int MobDamage::Of(const mobs::MobController& mob, int base) {
  if (!mob.IsBoss()) return player::PlayerParams::GetMobDefaultDamage(base);
  int damage = player::PlayerParams::GetBossDefaulDamage(base);
  const int heroes = mob.GetPlayersOnBoss();
  if (heroes > 0) {
    damage += static_cast<int>(mobs::RoomMobsManager::Get().GetBossDamageCoef() * static_cast<float>(damage * (heroes - 1)));
  }
  return damage;
}

}  // namespace mobai

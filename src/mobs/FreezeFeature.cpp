/*
 * Places a group of time bombs around the mob whenever its cooldown runs out. UpdateState picks
 * the points and damage and sends them all in one remote call; SpawnFreezeBomb then sets the bombs
 * on every client and refills the cooldown.
 */
#include "src/mobs/FreezeFeature.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/attackobjects/TimeBomb.h"

namespace mobs {

void FreezeFeature::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnFreezeBomb", &FreezeFeature::SpawnFreezeBomb, engine::Sender::Owner());
}

void FreezeFeature::SetFeatureParams(const std::string& prefab, float duration, float cd, int damage, int count) {
  prefab_ = prefab;
  duration_ = duration;
  cd_ = cd;
  // Damage 10 stays 10 when CurrentWorldNumber() is 0 and becomes 30 when it is 2.
  damage_ = damage * (CurrentWorldNumber() + 1);
  count_ = count;
  currentCd_ = cd;
}

MobFeature* FreezeFeature::UpdateState(MobFeature* activeFeature) {
  if (!TickCooldown(currentCd_, activeFeature)) return nullptr;
  realtime::NetworkView* view = networkView();
  if (!view) return nullptr;
  const PackedPoints points = PointsAroundMob(count_);
  view->RPC<&FreezeFeature::SpawnFreezeBomb>(realtime::RpcTarget::All, player::PlayerParams::GetMobDefaultDamage(damage_),
                                             points.x, points.z);
  return nullptr;
}

void FreezeFeature::SpawnFreezeBomb(std::int32_t damage, const std::vector<std::int32_t>& x,
                                    const std::vector<std::int32_t>& z) {
  for (const engine::Vector3& point : Unpacked(x, z)) {
    if (auto* bomb = SpawnAttack<skills::TimeBomb>(prefab_, point)) {
      bomb->Set(damage, duration_, &gameObject());
      bomb->Run();
    }
  }
  // Refilled once per group, even if some bombs failed to spawn or the lists were empty.
  currentCd_ = cd_;
}

}  // namespace mobs

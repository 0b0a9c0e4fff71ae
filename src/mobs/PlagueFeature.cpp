/*
 * Measures how far the mob walks and drops a plague zone when the range is used up. UpdateState
 * counts currentRange_ down, the master sends SpawnPlagueZone with the tick damage, and that RPC
 * creates the zone and refills the counter on the clients that receive it.
 */
#include "src/mobs/PlagueFeature.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/skills/attackobjects/PlagueZone.h"

namespace mobs {

void PlagueFeature::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnPlagueZone", &PlagueFeature::SpawnPlagueZone, engine::Sender::Owner());
}

void PlagueFeature::SetFeatureParams(const std::string& prefab, float duration, float range, int damage,
    float damageDelay) {
  prefab_ = prefab;
  duration_ = duration;
  range_ = range;
  // In world number 2, a damage of 10 is stored as 30.
  damage_ = damage * (CurrentWorldNumber() + 1);
  damageDelay_ = damageDelay;
  currentRange_ = range;
}

void PlagueFeature::Run() {
  MobFeature::Run();
  startPosition_ = gameObject().transform().position();
}

MobFeature* PlagueFeature::UpdateState(MobFeature* activeFeature) {
  const engine::Vector3 now = transform().position();
  // Sums the steps between updates, so a winding path counts in full, also while another feature
  // is active.
  currentRange_ -= glm::distance(startPosition_, now);
  startPosition_ = now;
  if (currentRange_ > 0 || activeFeature || !realtime::RealtimeClient::Get().isMasterClient()) return nullptr;
  if (realtime::NetworkView* view = networkView()) {
    view->RPC<&PlagueFeature::SpawnPlagueZone>(realtime::RpcTarget::All, ZoneTickDamage(damage_, duration_, damageDelay_));
  }
  return nullptr;
}

void PlagueFeature::SpawnPlagueZone(std::int32_t damage) {
  // Refills to the full range and drops the overshoot: with range 5 and steps of 3 it goes 5, 2,
  // -1, then back to 5, not 4.
  currentRange_ = range_;
  const engine::Vector3 at = transform().position();
  if (auto* zone = SpawnAttack<skills::PlagueZone>(prefab_, engine::Vector3(at.x, 0.25f, at.z))) {
    zone->Set({damage, duration_, damageDelay_, skills::PlagueZone::kModelRadius}, &gameObject());
    zone->Run();
  }
}

}  // namespace mobs

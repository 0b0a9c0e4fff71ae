/*
 * Turns one cooldown into a spread of lobbed bombs that each leave a damage zone. UpdateState
 * draws the points and the damage per tick once and sends them in a single remote call, so all
 * clients work from the same numbers. Each client then throws the bombs from its own Lobbing
 * coroutine, which also refills the cooldown.
 */
#include "src/mobs/DefilerFeature.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/skills/attackobjects/FlyingBomb.h"

namespace mobs {

void DefilerFeature::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnDefilerZone", &DefilerFeature::SpawnDefilerZone, engine::Sender::Owner());
}

void DefilerFeature::SetFeatureParams(const std::string& prefab, const std::string& bomb, float duration, float cd,
    int damage, int count, float damageDelay) {
  prefab_ = prefab;
  bomb_ = bomb;
  duration_ = duration;
  cd_ = cd;
  // The world adds to the damage here instead of multiplying it: 10 becomes 13 when
  // CurrentWorldNumber() is 2.
  damage_ = damage + (CurrentWorldNumber() + 1);
  count_ = count;
  damageDelay_ = damageDelay;
  currentCd_ = cd;
}

MobFeature* DefilerFeature::UpdateState(MobFeature* activeFeature) {
  if (!TickCooldown(currentCd_, activeFeature)) return nullptr;
  realtime::NetworkView* view = networkView();
  if (!view) return nullptr;
  const PackedPoints points = PointsAroundMob(count_);
  view->RPC<&DefilerFeature::SpawnDefilerZone>(realtime::RpcTarget::All, ZoneTickDamage(damage_, duration_, damageDelay_),
                                               points.x, points.z);
  return nullptr;
}

void DefilerFeature::SpawnDefilerZone(std::int32_t damage, const std::vector<std::int32_t>& x,
                                      const std::vector<std::int32_t>& z) {
  StartCoroutine(Lobbing(damage, Unpacked(x, z)));
}

// The points are taken by value because the coroutine outlives the call that unpacked them.
engine::Routine DefilerFeature::Lobbing(std::int32_t damage, std::vector<engine::Vector3> points) {
  for (const engine::Vector3& point : points) {
    if (auto* bomb = SpawnAttack<skills::FlyingBomb>(bomb_, transform().position() + engine::Vector3(0, 1.5f, 0))) {
      skills::FlyingBomb::Throw thrown;
      thrown.endPoint = point;
      thrown.voidZone = skills::VoidZoneParams{prefab_, damage, damageDelay_, duration_};
      bomb->Set(std::move(thrown), &gameObject());
      bomb->Run();
    }
    // Refilled on every pass, even when no bomb could be spawned.
    currentCd_ = cd_;
    co_await engine::WaitForSeconds{kBombDelay};
  }
}

}  // namespace mobs

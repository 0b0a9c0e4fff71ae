/*
 * Runs the meteor's whole life in one coroutine that RunMeteor starts afresh: a fall in fixed
 * steps, the impact, a pause and the return to the pool. OnDespawned stops that coroutine, so an
 * early return leaves nothing running on the pooled object.
 */
#include "src/mobskills/MobMeteor.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

void MobMeteor::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &MobMeteor::OnDespawned); }

void MobMeteor::RunMeteor(engine::Vector3 endPoint, float speed, float damageRadius, int damage, engine::GameObject* damager,
                          engine::GameObject* alertZone) {
  // Two falls at once would both move this object and both deal damage.
  StopAllCoroutines();
  damager_ = damager;
  alertZone_ = alertZone;
  landed_ = false;
  StartCoroutine(Falling(endPoint, speed, damageRadius, damage));
}

engine::Routine MobMeteor::Falling(engine::Vector3 endPoint, float speed, float damageRadius, int damage) {
  transform().set_position(endPoint + engine::Vector3(0, kFallHeight, 0));
  const engine::Vector3 direction(0, -1, 0);
  float left = kFallHeight;
  // A meteor that cannot fall lands where it is at once.
  while (left > 0 && speed > 0) {
    co_await engine::WaitForFixedUpdate{};
    // At speed 25 and a fixed step of 0.02 s it drops 0.5 a step and lands after 100 steps, 2 s.
    const float step = speed * engine::Time::fixedDeltaTime();
    transform().set_position(transform().position() + direction * step);
    left -= step;
  }
  // The last step can pass the end point, so the meteor is set exactly on it.
  transform().set_position(endPoint);
  landed_ = true;
  if (engine::GameObject* zone = alertZone_.get()) core::PoolsManager::DespawnOrDestroy(*zone);
  alertZone_ = nullptr;
  if (!explosionFxPrefab_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(explosionFxPrefab_, endPoint, engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kAfterImpact);
    }
  }
  skills::HeroesInReach::PlayNearHero("demonMeteorExplosion", endPoint);
  skills::HeroesInReach::Damage(endPoint, damageRadius, damage, damager_.get());
  co_await engine::WaitForSeconds{kAfterImpact};
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

void MobMeteor::OnDespawned() {
  StopAllCoroutines();
  landed_ = false;
}

}  // namespace mobskills

/*
 * Drops a random number of pooled objects at one point, each turned to a random heading that
 * prefers walkable ground. The point is that of the affecting object, or of the current player
 * when there is none. Pickup colliders start disabled and are enabled later by a coroutine on the
 * game manager, so nothing spawns without a manager.
 */
#include "src/core/data/SpawnEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/SphereCollider.h"
#include "src/core/pools/PoolsManager.h"
#include "src/run/GameManager.h"

namespace effects {

namespace {
engine::Routine EnableLater(engine::Ref<engine::SphereCollider> collider) {
  // The object may be gone by the end of the wait, so the reference is resolved only afterwards.
  co_await engine::WaitForSeconds{SpawnEffect::kPickUpDelay};
  if (engine::SphereCollider* c = collider.get()) c->set_enabled(true);
}
}  // namespace

// Rounds to the nearest whole number, with halves going to the even one under the default rounding
// mode. For limits 1 and 3, a draw of 1.4 gives 1, 2.5 gives 2 and 2.6 gives 3.
std::int32_t SpawnEffect::CountForDraw(float draw) { return static_cast<std::int32_t>(std::nearbyint(draw)); }

engine::Quaternion SpawnEffect::GetRandomRotation(engine::Vector3 dropPoint) {
  engine::Quaternion facing = engine::Quat::identity();
  for (int i = 0; i < kFacingTries; ++i) {
    facing = engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
    const engine::Vector3 probe = dropPoint + facing * engine::Vector3(0, 0, kProbeDistance);
    const engine::Vector3 walkable = engine::NavMesh::NearestWalkablePoint(probe);
    // Compares only x and z, so a height difference does not reject a heading. If no try succeeds,
    // the last heading drawn is returned.
    if (glm::length(engine::Vector2(walkable.x - probe.x, walkable.z - probe.z)) <= 0.01f) break;
  }
  return facing;
}

void SpawnEffect::Apply(engine::GameObject&, engine::GameObject* affectingObject, engine::GameObject*,
                        const std::any&) const {
  run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* source = affectingObject ? affectingObject : director ? director->GetCurrentPlayer() : nullptr;
  if (!source || !director) return;
  const engine::Vector3 dropPoint = source->transform().position();
  const std::int32_t count =
      CountForDraw(engine::Random::Range(static_cast<float>(minCountSpawn), static_cast<float>(maxCountSpawn)));
  for (std::int32_t i = 0; i < count; ++i) {
    engine::GameObject* spawned = core::PoolsManager::Inst(spawnObject, dropPoint, GetRandomRotation(dropPoint));
    auto* collider = spawned ? spawned->GetComponent<engine::SphereCollider>() : nullptr;
    if (!collider) continue;
    collider->set_enabled(false);
    director->StartCoroutine(EnableLater(collider));
  }
}

}  // namespace effects

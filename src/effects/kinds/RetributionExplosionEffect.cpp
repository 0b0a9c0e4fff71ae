/*
 * Damages the mobs caught in a cross of four thick beams around the affected object and then shows
 * a short effect there. Mobs are first gathered without repeats from one sphere at the origin and
 * four sphere casts, and only then damaged, so a mob crossed by several beams or owning several
 * colliders is hit once. For a bot owner, only the master client gets past the first test.
 */
#include "src/core/data/RetributionExplosionEffect.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/Health.h"

namespace effects {

namespace {
// Lifts the beams off the object's own position, while the visual effect starts lower, at
// kFxOffset.
const engine::Vector3 kOriginOffset(0, 1.5f, 0);
const engine::Vector3 kFxOffset(0, 0.25f, 0);
constexpr float kFxTime = 0.5f;
// The beams follow the world axes, so the way the affected object faces does not turn the cross.
constexpr std::array<engine::Vector3, 4> kBeams{engine::Vector3(1, 0, 0), engine::Vector3(-1, 0, 0), engine::Vector3(0, 0, 1),
                                                engine::Vector3(0, 0, -1)};
}  // namespace

void RetributionExplosionEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject* owner,
                                       const std::any&) const {
  const bool botOwner = bots::BotsController::IsBot(owner);
  if (botOwner && !realtime::RealtimeClient::Get().isMasterClient()) return;
  const engine::Vector3 origin = affectedObject.transform().position() + kOriginOffset;
  constexpr std::uint32_t kMobs = 1u << engine::PhysicsLayers::Mob;
  std::vector<engine::GameObject*> mobsToDamage;
  const auto collect = [&mobsToDamage](engine::Collider* collider) {
    engine::GameObject* mob = collider ? &collider->gameObject() : nullptr;
    // The list is searched by object rather than by collider, which is what merges several
    // colliders of one mob.
    if (mob && std::find(mobsToDamage.begin(), mobsToDamage.end(), mob) == mobsToDamage.end()) mobsToDamage.push_back(mob);
  };
  // Every beam starts touching what the sphere at the origin touches (the hit mob first), which
  // the engine's casts leave out.
  for (engine::Collider* collider : engine::Physics::OverlapSphere(origin, rayWidth, kMobs)) collect(collider);
  for (const engine::Vector3& direction : kBeams) {
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(origin, rayWidth, direction, rayLength, kMobs)) {
      collect(hit.collider);
    }
  }
  const auto* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  // Minus one stands for no player: a bot owner, a missing owner or an owner without a network
  // view.
  const std::int32_t playerId = botOwner || !ownerView ? -1 : ownerView->ownerActorNr();
  for (engine::GameObject* mob : mobsToDamage) {
    if (player::Health* health = player::Health::GetHealth(mob)) {
      health->Damage(damage, playerId, owner, engine::Vector3(0), false, !botOwner, nullptr);
    }
  }
  if (!rayFx.empty()) {
    // The effect is handed to Despawn as soon as it is made, with kFxTime as the delay before it
    // goes.
    core::PoolsManager::Despawn(
        core::PoolsManager::Inst(rayFx, affectedObject.transform().position() + kFxOffset, engine::Quaternion(1, 0, 0, 0)), kFxTime);
  }
}

}  // namespace effects

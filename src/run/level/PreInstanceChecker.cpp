/*
 * Each enabling starts a coroutine that waits, then lets a single downward ray decide whether the
 * object stays.
 */
#include "src/run/level/PreInstanceChecker.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace run {

void PreInstanceChecker::OnEnable() { StartCoroutine(CheckFloor()); }

engine::Routine PreInstanceChecker::CheckFloor() {
  co_await engine::WaitForSeconds{kDelay};
  // Starting 1 above and reaching 3, the ray ends 2 below the object's position. Trigger colliders
  // are ignored, so a trigger volume does not pass for a floor.
  const engine::Vector3 from = transform().position() + engine::Vector3(0, kRayStartHeight, 0);
  constexpr std::uint32_t kFloorMask = 1u << engine::PhysicsLayers::Default;
  if (engine::Physics::Raycast(from, engine::Vector3(0, -1, 0), kRayLength, kFloorMask, engine::QueryTriggerInteraction::Ignore)) {
    co_return;
  }
  engine::Log::Info(gameObject().name() + " has no floor under it; removed");
  engine::Destroy(gameObject());
}

}  // namespace run

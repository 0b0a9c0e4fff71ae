/*
 * Start launches a single coroutine that casts a ray downward until it meets a floor piece,
 * destroys that piece's object and ends.
 */
#include "src/skills/attackobjects/FloorDestroyer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace skills {

void FloorDestroyer::Start() { StartCoroutine(Probe()); }

engine::Routine FloorDestroyer::Probe() {
  constexpr std::uint32_t kFloorMask = 1u << engine::PhysicsLayers::Default;
  while (!done_) {
    // Waiting comes first, so the earliest probe is 0.1 s after Start; repeating it catches a
    // floor that appears later.
    co_await engine::WaitForSeconds{kProbeInterval};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform().position(), engine::Vector3(0, -1, 0), hit, kProbeDistance, kFloorMask,
                                 engine::QueryTriggerInteraction::Ignore) &&
        hit.collider) {
      engine::Destroy(hit.collider->gameObject());
      done_ = true;
    }
  }
}

}  // namespace skills

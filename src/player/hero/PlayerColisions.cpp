#include "src/player/hero/PlayerColisions.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"

namespace player {

void PlayerColisions::LateUpdate() {
  engine::Transform& hero = transform();
  const engine::Vector3 position = hero.position();
  const engine::Vector3 from = position + engine::Vector3(0.0f, groundCheckDistance, 0.0f);
  engine::RaycastHit hit;
  const std::uint32_t ground = 1u << engine::PhysicsLayers::Default;
  if (!engine::Physics::Raycast(from, engine::Vector3(0.0f, -1.0f, 0.0f), hit, 2.0f * groundCheckDistance, ground,
                                engine::QueryTriggerInteraction::Ignore)) {
    return;
  }
  if (hit.point.y != position.y) hero.set_position(engine::Vector3(position.x, hit.point.y, position.z));
}

}  // namespace player

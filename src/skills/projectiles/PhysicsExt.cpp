/*
 * Tries cheap rays before a full sphere sweep: the centre line, one ray to each side, then the
 * sphere. The first cast that succeeds fills the hit, so it need not be the nearest of all four.
 */
#include "src/skills/projectiles/PhysicsExt.h"

#include "engine/physics/Physics.h"

namespace skills {

namespace {
// The direction turned about the vertical axis by a right angle, unit length, or zero when too short.
engine::Vector3 Side(engine::Vector3 direction, float sign) {
  const engine::Vector3 side(sign * direction.z, 0.0f, -sign * direction.x);
  const float length = glm::length(side);
  // A vertical direction has no sideways part, and the zero returned avoids dividing by nothing.
  return length < 0.00001f ? engine::Vector3(0) : side / length;
}
}  // namespace

bool PhysicsExt::SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, engine::RaycastHit& hit,
                            float maxDistance, std::uint32_t layerMask, engine::QueryTriggerInteraction triggers) {
  using engine::Physics;
  if (Physics::Raycast(origin, direction, hit, maxDistance, layerMask, triggers)) return true;
  const float half = radius * 0.5f;
  for (float sign : {1.0f, -1.0f}) {
    // For radius 1 along +z the offsets are +0.5 and -0.5 on x.
    const engine::Vector3 offset = Side(direction, sign) * half;
    if (Physics::Raycast(origin + offset, direction + offset, hit, maxDistance, layerMask, triggers)) return true;
  }
  return Physics::SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

}  // namespace skills

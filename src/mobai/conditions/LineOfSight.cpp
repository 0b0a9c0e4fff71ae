/*
 * Turns the mob-to-target offset into a direction and a length, then sweeps a sphere by them from
 * a separate start point.
 */
#include "src/mobai/conditions/LineOfSight.h"

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace mobai {

bool LineOfSight::IsClear(engine::Vector3 from, engine::Vector3 mob, engine::Vector3 target, float radius,
                          std::int32_t layerMask) {
  const engine::Vector3 offset = target - mob;
  const float distance = glm::length(offset);
  // Positions that coincide count as clear, which also avoids dividing by zero below.
  if (distance <= 0.00001f) return true;
  engine::RaycastHit hit;
  return !engine::Physics::SphereCast(from, radius, offset / distance, hit, distance,
                                      static_cast<std::uint32_t>(layerMask));
}

}  // namespace mobai

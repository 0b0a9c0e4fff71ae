#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace skills {

// A sweep that also catches thin walls a sphere cast starting inside them would miss: the centre
// ray, two rays offset by half the radius to either side, then the sphere cast.
struct PhysicsExt {
  static bool SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, engine::RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, engine::QueryTriggerInteraction triggers);
};

}  // namespace skills

/*
 * Reaches a hit's Transform through its collider, null without one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine

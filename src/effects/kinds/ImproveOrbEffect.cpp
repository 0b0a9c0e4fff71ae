/*
 * Applies one improvement to the target's orbs through its OrbitalsController; a target without
 * one is ignored.
 */
#include "src/core/data/ImproveOrbEffect.h"

#include "engine/GameObject.h"
#include "src/effects/orbitals/OrbitObjectType.h"
#include "src/effects/orbitals/OrbitalsController.h"

namespace effects {

void ImproveOrbEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                             const std::any&) const {
  if (auto* orbitals = affectedObject.GetComponent<OrbitalsController>()) {
    // The stored number is cast unchecked, so it must match an OrbitObjectImprovement value.
    orbitals->ImproveOrbs(static_cast<OrbitObjectImprovement>(improvement));
  }
}

}  // namespace effects

/*
 * Maps the effect's type number to one of the orbit object kinds and adds one such object through
 * the target's OrbitalsController. A target without that component is left alone, with nothing
 * logged.
 */
#include "src/core/data/AddOrbObject.h"

#include "engine/GameObject.h"
#include "src/effects/orbitals/OrbitObjectType.h"
#include "src/effects/orbitals/OrbitalsController.h"

namespace effects {

void AddOrbObject::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*, const std::any&) const {
  auto* orbitals = affectedObject.GetComponent<OrbitalsController>();
  if (!orbitals) return;
  switch (static_cast<OrbitObjectType>(type)) {
    case OrbitObjectType::shield: orbitals->AddShield(); break;
    case OrbitObjectType::fireball: orbitals->AddFireBall(); break;
    case OrbitObjectType::frostball: orbitals->AddFrostBall(); break;
    case OrbitObjectType::lightningball: orbitals->AddLightningBall(); break;
    // A number outside the four handled kinds adds nothing.
    default: break;
  }
}

}  // namespace effects

/*
 * Raises the current health of the target's Shield by value through SetHealth; a target without
 * that component is left as it is.
 */
#include "src/core/data/ChageShieldGameEffect.h"

#include "engine/GameObject.h"
#include "src/player/health/Shield.h"

namespace effects {

void ChageShieldGameEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                  const std::any&) const {
  if (auto* shield = affectedObject.GetComponent<player::Shield>()) shield->SetHealth(shield->GetHealth() + value);
}

}  // namespace effects

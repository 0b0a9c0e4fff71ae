/*
 * Binds a bar to a pet, then in each LateUpdate copies the pet's health fraction into the fill and
 * moves the bar to kHeight above the pet.
 */
#include "src/hud/PetHealthBar.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/effects/pets/PetHealth.h"

namespace hud {

void PetHealthBar::SetPetHealth(effects::PetHealth& health) {
  health_ = &health;
  // Filled and placed at once, so the bar does not wait for its first LateUpdate.
  SetFilling(health.HealthFraction());
  PlaceAt(health.transform().position() + engine::Vector3(0, kHeight, 0), nullptr);
}

void PetHealthBar::LateUpdate() {
  const effects::PetHealth* health = health_.get();
  if (!health) return;
  SetFilling(health->HealthFraction());
  PlaceAt(health->transform().position() + engine::Vector3(0, kHeight, 0), nullptr);
}

}  // namespace hud

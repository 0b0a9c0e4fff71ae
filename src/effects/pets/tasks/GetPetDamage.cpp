/*
 * Computes a damage figure once on wake from the pet controller's coefficient and the owner's
 * skill power; later changes to that power are not picked up here.
 */
#include "src/effects/pets/tasks/GetPetDamage.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetController.h"
#include "src/player/stats/PlayerParams.h"

namespace effects {

void GetPetDamage::Load(engine::bt::TaskReader& reader) { reader.Field("damage", damage_); }

void GetPetDamage::OnAwake() {
  const PetController* controller = gameObject().GetComponent<PetController>();
  const player::PlayerParams* params = controller ? controller->GetOwnerParams() : nullptr;
  if (!params) return;
  // The cast drops the fraction: 0.5 of a power of 25 gives 12.
  damage_.SetValue(static_cast<std::int32_t>(controller->GetDamageCoef() * params->skillPower.GetValue()));
}

}  // namespace effects

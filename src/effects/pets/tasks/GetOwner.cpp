/*
 * Copies the owner known to the pet's controller into a shared variable that other tasks can read.
 */
#include "src/effects/pets/tasks/GetOwner.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetController.h"

namespace effects {

void GetOwner::Load(engine::bt::TaskReader& reader) { reader.Field("owner", owner_); }

void GetOwner::OnStart() {
  const PetController* controller = gameObject().GetComponent<PetController>();
  // Without a controller, owner is cleared.
  owner_.SetValue(engine::Ref<engine::GameObject>(controller ? controller->GetOwner() : nullptr));
}

}  // namespace effects

#include "src/effects/pets/tasks/IsOwnerTooFar.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetController.h"

namespace effects {

using engine::bt::TaskStatus;

void IsOwnerTooFar::Load(engine::bt::TaskReader& reader) { reader.Field("maxDistance", maxDistance_); }

TaskStatus IsOwnerTooFar::OnUpdate() {
  // The pet's own owner: a pet of a bot or of another player is measured from its hero, not ours.
  const PetController* controller = gameObject().GetComponent<PetController>();
  const engine::GameObject* owner = controller ? controller->GetOwner() : nullptr;
  if (!owner) return TaskStatus::Failure;
  return glm::distance(transform().position(), owner->transform().position()) >= maxDistance_ ? TaskStatus::Success
                                                                                               : TaskStatus::Failure;
}

}  // namespace effects

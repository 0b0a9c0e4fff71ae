/*
 * Picks a point and snaps the owner's rotation towards it in a single update, with no gradual
 * turn.
 */
#include "engine/bt/LookAt.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/bt/TaskReader.h"

namespace engine::bt {

void LookAt::Load(TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("targetPosition", targetPosition_);
}

TaskStatus LookAt::OnUpdate() {
  Vector3 point = targetPosition_.Value();
  if (GameObject* target = target_.Value().get()) {
    point = target->transform().position();
  } else if (target_.isBound()) {
    return TaskStatus::Failure;
  }
  Vector3 direction = point - transform().position();
  direction.y = 0;
  // A point straight above, below or at the owner leaves no horizontal direction, so the rotation
  // stays as it is and the task still succeeds.
  if (glm::dot(direction, direction) > 1e-8f) transform().set_rotation(Quat::LookRotation(direction));
  return TaskStatus::Success;
}

}  // namespace engine::bt

/*
 * Compares the straight-line distance between the pet and the shared player object with a shared
 * range, reading both afresh on each update.
 */
#include "src/effects/pets/tasks/CanFollowOwner.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace effects {

using engine::bt::TaskStatus;

void CanFollowOwner::Load(engine::bt::TaskReader& reader) {
  reader.Field("player", player_);
  reader.Field("range", range_);
}

TaskStatus CanFollowOwner::OnUpdate() {
  const engine::GameObject* player = player_.Value().get();
  // With no player set there is nobody to follow, so the check fails.
  if (!player) return TaskStatus::Failure;
  // The comparison is strict: at range 5, a pet exactly 5 away fails.
  return glm::distance(transform().position(), player->transform().position()) > range_.Value() ? TaskStatus::Success
                                                                                                 : TaskStatus::Failure;
}

}  // namespace effects

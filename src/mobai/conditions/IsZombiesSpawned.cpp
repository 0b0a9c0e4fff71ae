/*
 * Flips a flag at the first evaluation; of its methods, only Load clears it again.
 */
#include "src/mobai/conditions/IsZombiesSpawned.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsZombiesSpawned::Load(engine::bt::TaskReader&) { spawned_ = false; }

TaskStatus IsZombiesSpawned::OnUpdate() {
  if (spawned_) return TaskStatus::Success;
  spawned_ = true;
  return TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Takes the target's health at start and asks that same health on each update.
 */
#include "src/mobai/conditions/IsTargetDead.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/Health.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsTargetDead::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

void IsTargetDead::OnStart() {
  // A target that changes while the task runs is noticed only at the next start.
  health_ = player::Health::GetHealth(target_.Value().get());
}

TaskStatus IsTargetDead::OnUpdate() {
  const player::Health* health = health_.get();
  return !health || health->isDead() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

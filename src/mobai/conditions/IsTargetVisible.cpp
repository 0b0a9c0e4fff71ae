/*
 * Sweeps a sphere towards the target on each update and fails without a target.
 */
#include "src/mobai/conditions/IsTargetVisible.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/conditions/LineOfSight.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsTargetVisible::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("layerMask", layerMask_);
}

TaskStatus IsTargetVisible::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const engine::Vector3 mob = transform().position();
  // The start height is 1 whatever the mob's own y, while direction and length still come from the
  // real positions, so the sweep runs parallel to the mob-to-target line.
  const bool holds = LineOfSight::IsClear(engine::Vector3(mob.x, 1.0f, mob.z), mob, target->transform().position(), 0.6f, layerMask_);
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

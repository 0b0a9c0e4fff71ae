/*
 * Passes when the target is strictly within range and LineOfSight finds the way to it clear; the
 * distance test comes first, so far targets cost no sight check.
 */
#include "src/mobai/conditions/InRangeAndVisible.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/conditions/LineOfSight.h"

namespace mobai {

using engine::bt::TaskStatus;

void InRangeAndVisible::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("range", range_);
  reader.Field("layerMask", layerMask_);
}

TaskStatus InRangeAndVisible::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const engine::Vector3 mob = transform().position();
  const engine::Vector3 aim = target->transform().position();
  if (!(glm::distance(mob, aim) < range_.Value())) return TaskStatus::Failure;
  // The start keeps the mob's x and z but is set to world height 1, whatever the mob's own height.
  const bool holds = LineOfSight::IsClear(engine::Vector3(mob.x, 1.0f, mob.z), mob, aim, 0.3f, layerMask_);
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

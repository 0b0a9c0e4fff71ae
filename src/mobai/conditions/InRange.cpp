/*
 * Tests straight-line distance, height included, between mob and target; a missing target fails.
 */
#include "src/mobai/conditions/InRange.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void InRange::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("range", range_);
}

TaskStatus InRange::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const float range = range_.Value();
  // Squares on both sides save a root: at range 5, an offset of 3 and 4 gives 25 < 25 and fails.
  const bool holds = glm::distance2(target->transform().position(), transform().position()) < range * range;
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

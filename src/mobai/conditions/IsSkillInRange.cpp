/*
 * Tests the target's distance against a band that excludes its near edge and includes its far one.
 */
#include "src/mobai/conditions/IsSkillInRange.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsSkillInRange::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("skillMinDistance", min_);
  reader.Field("skillMaxDistance", max_);
}

TaskStatus IsSkillInRange::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const float d = glm::distance2(target->transform().position(), transform().position());
  const float min = min_.Value();
  const float max = max_.Value();
  // With bounds 2 and 5, the squared distance must be above 4 and at most 25. A target at the
  // mob's exact position fails even with a minimum of 0.
  return min * min < d && d <= max * max ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

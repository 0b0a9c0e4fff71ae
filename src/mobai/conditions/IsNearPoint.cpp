/*
 * Compares squared distances between the mob and a shared point, reading both positions on each
 * update.
 */
#include "src/mobai/conditions/IsNearPoint.h"

#include <glm/gtx/norm.hpp>

#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsNearPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
  reader.Field("distance", distance_);
}

TaskStatus IsNearPoint::OnUpdate() {
  const float distance = distance_.Value();
  // Squaring the limit avoids a square root: a distance of 2 admits squares up to 4.
  const bool holds = glm::distance2(point_.Value(), transform().position()) <= distance * distance;
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Picks a nearby point by letting NavPoints walk out from the mob, then corrects the result and
 * shares it.
 */
#include "src/mobai/points/GetNearRandomPoint.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNearRandomPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
  reader.Field("pointMult", pointMult_);
}

TaskStatus GetNearRandomPoint::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  engine::Vector3 candidate = mob;
  // The walk is handed candidate to write to, so a failure sets it back to the mob.
  if (!NavPoints::WalkToFreeLine(mob, mob, pointMult_, 10, candidate)) candidate = mob;
  point_.SetValue(NavPoints::Correct(candidate));
  return TaskStatus::Success;
}

}  // namespace mobai

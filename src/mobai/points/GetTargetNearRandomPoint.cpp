/*
 * Spoils a mob's aim by chance, replacing the aim point with one some steps away from the target.
 */
#include "src/mobai/points/GetTargetNearRandomPoint.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetTargetNearRandomPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("point", point_);
  reader.Field("pointMultMin", pointMultMin_);
  reader.Field("pointMultMax", pointMultMax_);
  reader.Field("chanceToAccurateHit", chanceToAccurateHit_);
}

TaskStatus GetTargetNearRandomPoint::OnUpdate() {
  // An accurate roll leaves the point as the tree set it beforehand; at the default 0.2 that is
  // about one run in five.
  if (engine::Random::Range(0.0f, 1.0f) <= chanceToAccurateHit_) return TaskStatus::Success;
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Success;
  const float step = engine::Random::Range(pointMultMin_, pointMultMax_);
  engine::Vector3 candidate;
  // The result is ignored on purpose of the flow: a blocked walk still leaves its last candidate
  // to aim at.
  NavPoints::WalkToFreeLine(transform().position(), target->transform().position(), step, 11, candidate);
  point_.SetValue(candidate);
  return TaskStatus::Success;
}

}  // namespace mobai

/*
 * Projects a point from the mob towards an aim on the horizontal plane, picking the target's
 * position over endPoint when there is a target.
 */
#include "src/mobai/points/GetPointOnDirection.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetPointOnDirection::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("endPoint", endPoint_);
  reader.Field("distance", distance_);
  reader.Field("point", point_);
  reader.Field("minRandom", minRandom_);
  reader.Field("maxRandom", maxRandom_);
}

TaskStatus GetPointOnDirection::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  const engine::GameObject* target = target_.Value().get();
  const engine::Vector3 aim = target ? target->transform().position() : endPoint_.Value();
  const engine::Vector3 flat(aim.x - mob.x, 0.0f, aim.z - mob.z);
  const float c = glm::length(flat);
  // An aim practically on top of the mob has no bearing; the zero vector avoids dividing by zero
  // and leaves the mob's own position.
  const engine::Vector3 direction = c > 0.00001f ? flat / c : engine::Vector3(0.0f);
  // With the aim 6 away, a distance of 4 goes 4, while a distance of 10 and a draw of 0.5 goes 9.
  const float go = distance_.Value() > c ? c * (1.0f + engine::Random::Range(minRandom_, maxRandom_)) : distance_.Value();
  point_.SetValue(NavPoints::Correct(mob + direction * go));
  return TaskStatus::Success;
}

}  // namespace mobai

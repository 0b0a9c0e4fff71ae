/*
 * Draws random spots around the mob and takes the first that NavPoints can place on the named
 * area, within one update.
 */
#include "src/mobai/points/GetNavMeshRandomPoint.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNavMeshRandomPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
  reader.Field("maxDistance", maxDistance_);
  reader.Field("navMeshAreaName", navMeshAreaName_);
}

TaskStatus GetNavMeshRandomPoint::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  const int mask = NavPoints::AreaMask(navMeshAreaName_);
  engine::Vector3 result = mob;
  for (int i = 0; i < 10; ++i) {
    // Each axis is drawn on its own, so the spots fill a square: with maxDistance 10 a corner lies
    // about 14 units away.
    const engine::Vector3 source(engine::Random::Range(mob.x - maxDistance_, mob.x + maxDistance_), mob.y,
                                 engine::Random::Range(mob.z - maxDistance_, mob.z + maxDistance_));
    if (NavPoints::SampleOrEdge(source, 2.0f, mask, result)) break;
  }
  // Only x and z come from the search; the mesh height is dropped.
  point_.SetValue(engine::Vector3(result.x, mob.y, result.z));
  return TaskStatus::Success;
}

}  // namespace mobai

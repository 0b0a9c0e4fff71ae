/*
 * Builds a fresh list of points in one update and replaces the shared one with it. Each point is
 * sampled around the mob, while previous links it to the one before for use once sampling has been
 * given up. A pointsCount of 0 or less writes an empty list.
 */
#include "src/mobai/points/GetNavMeshRandomPoints.h"

#include <utility>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNavMeshRandomPoints::Load(engine::bt::TaskReader& reader) {
  reader.Field("points", points_);
  reader.Field("pointsCount", pointsCount_);
  reader.Field("maxDistance", maxDistance_);
  reader.Field("navMeshAreaName", navMeshAreaName_);
}

TaskStatus GetNavMeshRandomPoints::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  const int mask = NavPoints::AreaMask(navMeshAreaName_);
  const float reach = maxDistance_.Value();
  engine::bt::Vector3List points;
  // Shared by all points of the call, which caps the failed samples at 10 in total. If the first
  // point costs 4 failures and the second 6 more, the second takes the edge closest to its last
  // draw, and the third is not sampled at all.
  int failures = 0;
  engine::Vector3 previous = mob;
  for (std::int32_t i = 0; i < pointsCount_.Value(); ++i) {
    engine::Vector3 chosen = previous;
    bool found = false;
    while (failures < 10 && !found) {
      const engine::Vector3 source(engine::Random::Range(mob.x - reach, mob.x + reach), mob.y,
                                   engine::Random::Range(mob.z - reach, mob.z + reach));
      engine::NavMeshHit hit;
      if (engine::NavMesh::SamplePosition(source, hit, 2.0f, mask)) {
        chosen = hit.position;
        found = true;
      } else if (++failures == 10) {
        chosen = engine::NavMesh::FindClosestEdge(source, hit, mask) ? hit.position : mob;
        found = true;
      }
    }
    if (!found) {
      engine::NavMeshHit hit;
      chosen = engine::NavMesh::FindClosestEdge(previous, hit, mask) ? hit.position : mob;
    }
    // Flattened before it becomes previous, so the next edge search also starts at the mob's
    // height.
    chosen.y = mob.y;
    points.push_back(chosen);
    previous = chosen;
  }
  points_.SetValue(std::move(points));
  return TaskStatus::Success;
}

}  // namespace mobai

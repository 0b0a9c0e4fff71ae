/*
 * Goes through a local list of the points, repairs those with no mesh of the named area nearby,
 * and writes the whole list back at once.
 */
#include "src/mobai/points/CheckNavMeshPoints.h"

#include <utility>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void CheckNavMeshPoints::Load(engine::bt::TaskReader& reader) {
  reader.Field("points", points_);
  reader.Field("navMeshAreaName", navMeshAreaName_);
}

TaskStatus CheckNavMeshPoints::OnUpdate() {
  const int mask = NavPoints::AreaMask(navMeshAreaName_);
  engine::bt::Vector3List points = points_.Value();
  for (engine::Vector3& point : points) {
    engine::NavMeshHit hit;
    // A point with such mesh within 2 units is kept exactly as it was; the sampled position in hit
    // is not used.
    if (engine::NavMesh::SamplePosition(point, hit, 2.0f, mask)) continue;
    point = engine::NavMesh::FindClosestEdge(point, hit, mask) ? hit.position : transform().position();
  }
  points_.SetValue(std::move(points));
  return TaskStatus::Success;
}

}  // namespace mobai

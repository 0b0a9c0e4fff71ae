/*
 * Spreads a list of ground points by repeated pairwise pushes, then optionally checks each against
 * the navigation mesh. It all happens within one update on a local copy, and the shared list is
 * written back once at the end.
 */
#include "src/mobai/movement/AlignBossGroundPoints.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "src/mobai/points/NavPoints.h"

namespace mobai {

using engine::bt::TaskStatus;

void AlignBossGroundPoints::Load(engine::bt::TaskReader& reader) {
  reader.Field("points", points_);
  reader.Field("correctingTries", correctingTries_);
  reader.Field("radius", radius_);
  reader.Field("radiusPercent", radiusPercent_);
  reader.Field("checkPoints", checkPoints_);
  reader.Field("navMeshAreaName", navMeshAreaName_);
}

TaskStatus AlignBossGroundPoints::OnUpdate() {
  engine::bt::Vector3List points = points_.Value();
  const engine::Vector3 mob = transform().position();
  for (std::int32_t pass = 0; pass < correctingTries_; ++pass) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = 0; j < points.size(); ++j) {
        if (i == j) continue;
        const engine::Vector3 apart = points[i] - points[j];
        const float d = glm::length(apart);
        if (!(d < 2.0f * radius_)) continue;
        // Two points in one spot have no direction between them, so the first is pushed towards
        // the mob instead; if it lies on the mob too, the push is zero.
        engine::Vector3 push = d > 0.00001f ? apart / d : mob - points[i];
        const float length = glm::length(push);
        push = length > 0.00001f ? push / length : engine::Vector3(0.0f);
        // Only point i moves, at once, so later pairs see its new place. With radius 1 and percent
        // 0.5, points 1 apart become 1.5 apart, then 2 when the other takes its turn, and are left
        // alone after that.
        points[i] += push * radius_ * radiusPercent_;
      }
    }
  }
  if (checkPoints_) {
    const int mask = NavPoints::AreaMask(navMeshAreaName_);
    for (engine::Vector3& point : points) {
      engine::NavMeshHit hit;
      // A point with the area within 2 units keeps its place, as the sampled hit is not used.
      // Others go to the closest edge, or to the mob's position when no edge is found.
      if (engine::NavMesh::SamplePosition(point, hit, 2.0f, mask)) continue;
      point = engine::NavMesh::FindClosestEdge(point, hit, mask) ? hit.position : mob;
    }
  }
  points_.SetValue(std::move(points));
  return TaskStatus::Success;
}

}  // namespace mobai

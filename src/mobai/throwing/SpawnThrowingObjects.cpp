/*
 * Copies the point list, spreads the copy, throws one object for each point and then stores the
 * copy back. The stored points are the spread ones before any snapping to the mesh, so with
 * checkPoints a shell may land somewhere other than the list says.
 */
#include "src/mobai/throwing/SpawnThrowingObjects.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/points/NavPoints.h"
#include "src/mobai/throwing/ThrownShell.h"

namespace mobai {

namespace {
// Lengths up to 1e-5 give zero instead of a division by almost nothing; Separate uses that zero to
// recognise coinciding points.
engine::Vector3 ThrownUnitOrZero(engine::Vector3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : engine::Vector3(0);
}
}  // namespace

void SpawnThrowingObjects::Load(engine::bt::TaskReader& reader) {
  reader.Field("throwingObject", throwingObject_);
  reader.Field("points", points_);
  reader.Field("damage", damage_);
  reader.Field("correctingTries", correctingTries_);
  reader.Field("radius", radius_);
  reader.Field("radiusPercent", radiusPercent_);
  reader.Field("checkPoints", checkPoints_);
  reader.Field("navMeshAreaName", navMeshAreaName_);
}

void SpawnThrowingObjects::Separate(engine::bt::Vector3List& points, engine::Vector3 mob, int tries, float radius,
                                    float radiusPercent) {
  // Squared, to compare without a root: with radius 1 the limit is 4, so points 1.5 apart (2.25)
  // are moved and points 2 apart are left.
  const float spacingSqr = 4.0f * radius * radius;
  const float step = radius * radiusPercent;
  for (int pass = 0; pass < tries; ++pass) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = 0; j < points.size(); ++j) {
        if (i == j) continue;
        const engine::Vector3 apart = points[i] - points[j];
        if (glm::dot(apart, apart) >= spacingSqr) continue;
        engine::Vector3 away = ThrownUnitOrZero(apart);
        if (away == engine::Vector3(0)) away = ThrownUnitOrZero(mob - points[i]);
        // Only point i moves, and at once, so later pairs see its new place. With radius 1 and
        // percent 0.5, points at 0 and 1 on a line become -0.5 and 1, then -0.5 and 1.5, which is
        // far enough.
        points[i] += away * step;
      }
    }
  }
}

engine::Vector3 SpawnThrowingObjects::DropPoint(engine::Vector3 point, int mask) const {
  if (!checkPoints_) return point;
  engine::Vector3 onMesh;
  // When no mesh point is found, the shell drops at the mob's own position.
  return NavPoints::SampleOrEdge(point, kOnMeshDistance, mask, onMesh) ? onMesh : transform().position();
}

engine::bt::TaskStatus SpawnThrowingObjects::OnUpdate() {
  engine::bt::Vector3List points = points_.Value();
  Separate(points, transform().position(), correctingTries_, radius_, radiusPercent_);
  const int mask = checkPoints_ ? NavPoints::AreaMask(navMeshAreaName_) : 0;
  const engine::Vector3 from = transform().position() + engine::Vector3(0, kLaunchHeight, 0);
  for (const engine::Vector3& point : points) {
    ThrownShell::Throw(gameObject(), throwingObject_.Value(), from, DropPoint(point, mask), damage_.Value());
  }
  points_.SetValue(std::move(points));
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai

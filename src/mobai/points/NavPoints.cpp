/*
 * Navigation mesh and line of sight helpers that hold no state, with results returned or written
 * through an out parameter.
 */
#include "src/mobai/points/NavPoints.h"

#include <glm/geometric.hpp>

#include "engine/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/Physics.h"

namespace mobai {
namespace {
// Every layer bit but 12 is set, so mobs' rays pass through that layer.
constexpr std::uint32_t kAllButMobs = ~(1u << 12);

engine::Vector3 RandomDirection() {
  const engine::Vector3 d(engine::Random::Range(-3.0f, 3.0f), 0.0f, engine::Random::Range(-3.0f, 3.0f));
  const float length = glm::length(d);
  // A draw too close to zero has no direction, and dividing by its length would give invalid
  // numbers.
  return length > 0.00001f ? d / length : engine::Vector3(0.0f);
}
}  // namespace

int NavPoints::AreaMask(const std::string& areaName) {
  if (areaName.empty()) return engine::NavMesh::AllAreas;
  const int area = engine::NavMesh::GetAreaFromName(areaName);
  return area < 0 ? engine::NavMesh::AllAreas : 1 << area;
}

bool NavPoints::SampleOrEdge(engine::Vector3 source, float maxDistance, int mask, engine::Vector3& out) {
  engine::NavMeshHit hit;
  // The edge search runs only if sampling fails, so a nearby mesh point wins.
  if (engine::NavMesh::SamplePosition(source, hit, maxDistance, mask) || engine::NavMesh::FindClosestEdge(source, hit, mask)) {
    out = hit.position;
    return true;
  }
  return false;
}

engine::Vector3 NavPoints::Correct(engine::Vector3 point) {
  engine::Vector3 corrected = point;
  return SampleOrEdge(point, 1.0f, engine::NavMesh::AllAreas, corrected) ? corrected : point;
}

bool NavPoints::WalkToFreeLine(engine::Vector3 mob, engine::Vector3 start, float step, int count, engine::Vector3& out) {
  engine::Vector3 direction = RandomDirection();
  out = start;
  for (int i = 0; i < count; ++i) {
    out += direction * step;
    const engine::Vector3 offset = out - mob;
    const float length = glm::length(offset);
    // The ray runs 1.5 units beyond the candidate, so a wall just behind it blocks too: a point 6
    // away needs 7.5 clear. A candidate on the mob itself has no direction to cast in and counts
    // as free.
    if (length <= 0.00001f || !engine::Physics::Raycast(mob, offset / length, length + 1.5f, kAllButMobs)) return true;
    direction = RandomDirection();
  }
  return false;
}

}  // namespace mobai

/*
 * Forwards static navigation queries to the current NavigationWorld, which picks the mesh nearest
 * to the given point. Edge and path queries then run on that one mesh, so a path does not cross
 * from one surface's mesh to another's.
 */
#include "engine/navigation/NavMesh.h"

#include <string>

#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

// How far the placement query looks: a whole level.
constexpr float kPlacementReach = 1000.0f;

}  // namespace

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = {};
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0)) return false;
  NavMeshHit found;
  const Vector3 extents(maxDistance, maxDistance, maxDistance);
  // The search box reaches farther at its corners than along its axes, so the true distance is
  // checked as well. hit stays reset unless both tests pass.
  if (!NavigationWorld::Get().NearestMesh(source, extents, areaMask, found) || found.distance > maxDistance) return false;
  hit = found;
  return true;
}

bool NavMesh::FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask) {
  hit = {};
  NavMeshHit onMesh;
  auto mesh = NavigationWorld::Get().NearestMesh(source, Vector3(2, 4, 2), areaMask, onMesh);
  return mesh && mesh->ClosestEdge(source, areaMask, hit);
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
  path.ClearCorners();
  NavMeshHit onMesh;
  // Only source chooses the mesh; target must then be within reach of the same one.
  auto mesh = NavigationWorld::Get().NearestMesh(source, Vector3(2, 4, 2), areaMask, onMesh);
  return mesh && mesh->Path(source, target, areaMask, path);
}

int NavMesh::GetAreaFromName(std::string_view name) { return NavigationWorld::Get().AreaFromName(std::string(name)); }

void NavMesh::SetAreaName(int area, std::string_view name) { NavigationWorld::Get().SetAreaName(area, std::string(name)); }

Vector3 NavMesh::NearestWalkablePoint(Vector3 position) {
  NavMeshHit hit;
  const Vector3 extents(kPlacementReach, kPlacementReach, kPlacementReach);
  return NavigationWorld::Get().NearestMesh(position, extents, AllAreas, hit) ? hit.position : position;
}

void NavMesh::RebuildAll() { NavigationWorld::Get().RebuildAll(); }

int NavMesh::surfaceCount() { return static_cast<int>(NavigationWorld::Get().Meshes().size()); }

}  // namespace engine

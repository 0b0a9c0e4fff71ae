#pragma once
#include <string_view>

#include "engine/Math.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries over every built surface of the current client.
struct NavMesh {
  static constexpr int AllAreas = -1;

  // The nearest mesh point within maxDistance of source whose area is in areaMask.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
  // The nearest boundary edge of the mesh to source: hit.position on the edge, hit.normal pointing
  // away from it into the mesh, hit.distance from source.
  static bool FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask);
  // False with an invalid path when either end is off the mesh; a partial path ends nearest target.
  static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
  // The area number of "Walkable", "Not Walkable", "Jump" or a name given to SetAreaName; -1 unknown.
  static int GetAreaFromName(std::string_view name);
  static void SetAreaName(int area, std::string_view name);
  // The walkable point nearest to position, however far (placement); position itself without a mesh.
  static Vector3 NearestWalkablePoint(Vector3 position);
  // Rebuilds every surface (after the level's geometry changed).
  static void RebuildAll();
  static int surfaceCount();  // surfaces that hold a built mesh
};

}  // namespace engine

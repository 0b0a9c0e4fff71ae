#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct NavMeshBuildSettings;
struct NavMeshGeometry;

// One built Detour mesh, in square tiles over the ground the geometry covers, and its query
// object. Area n's polygons carry flag bit n, so an area mask is the query's include flags (areas
// 0..15).
class NavMeshData {
 public:
  struct Box {
    Vector3 min;
    Vector3 max;
    bool operator==(const Box&) const = default;
  };
  // Null (logged) when the geometry gives no walkable polygon.
  static std::shared_ptr<NavMeshData> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                            const std::vector<Box>& carve);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  bool Nearest(Vector3 position, Vector3 halfExtents, int areaMask, NavMeshHit& hit) const;
  bool ClosestEdge(Vector3 position, int areaMask, NavMeshHit& hit) const;
  bool Path(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
  // Slides from start towards end along the mesh; the result stays on the mesh.
  bool MoveAlong(Vector3 start, Vector3 end, int areaMask, Vector3& result) const;
  int polygonCount() const { return polygons_; }
  Box bounds() const { return bounds_; }

 private:
  NavMeshData();

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  int polygons_ = 0;
  Box bounds_{};
};

}  // namespace engine

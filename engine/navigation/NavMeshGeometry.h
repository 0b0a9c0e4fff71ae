#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// World-space triangles a surface builds from: floors (wound with their normals up) and walls.
// Steep triangles block; areas (one per triangle, 0 "Walkable" when absent) tag the walkable ones.
struct NavMeshGeometry {
  // An axis-aligned box voxelised column by column, much faster than its triangles: a floor
  // (walkable top, max.y == min.y) or a solid (blocks, its top never walkable).
  struct AlignedBox {
    Vector3 min;
    Vector3 max;
    std::uint8_t area = 0;
    bool walkable = true;
  };

  std::vector<Vector3> vertices;
  std::vector<int> indices;  // three per triangle
  std::vector<std::uint8_t> areas;
  std::vector<AlignedBox> aligned;

  bool empty() const { return indices.empty() && aligned.empty(); }

  // Appends a box's twelve triangles, outward faces.
  void AddBox(Vector3 center, Vector3 size, std::uint8_t area = 0);
  // Appends a horizontal rectangle facing up at height y.
  void AddFloor(Vector3 center, Vector2 size, std::uint8_t area = 0);
  // The aligned forms of the two above.
  void AddAlignedSolid(Vector3 center, Vector3 size);
  void AddAlignedFloor(Vector3 center, Vector2 size, std::uint8_t area = 0);
  void Append(const NavMeshGeometry& other);
};

}  // namespace engine

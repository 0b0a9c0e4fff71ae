#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// World-space triangles a surface builds from: floors (wound with their normals up) and walls.
// Steep triangles block; areas (one per triangle, 0 "Walkable" when absent) tag the walkable ones.
struct NavMeshGeometry {
  std::vector<Vector3> vertices;
  std::vector<int> indices;  // three per triangle
  std::vector<std::uint8_t> areas;

  // Appends a box's twelve triangles, outward faces.
  void AddBox(Vector3 center, Vector3 size, std::uint8_t area = 0);
  // Appends a horizontal rectangle facing up at height y.
  void AddFloor(Vector3 center, Vector2 size, std::uint8_t area = 0);
  void Append(const NavMeshGeometry& other);
};

}  // namespace engine

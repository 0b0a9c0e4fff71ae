/*
 * Collects world-space geometry in two forms: an indexed triangle list with one area per triangle,
 * and axis-aligned boxes kept as plain extents. The adders only append, so shapes can be mixed in
 * any order, and each triangle adder offsets its indices by the vertex count it found on entry.
 */
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

void NavMeshGeometry::AddBox(Vector3 center, Vector3 size, std::uint8_t area) {
  const int base = static_cast<int>(vertices.size());
  const Vector3 h = size * 0.5f;
  // Bits 0, 1 and 2 of i choose the positive side on x, y and z, and kFaces relies on this
  // numbering: for size (2, 4, 6), corner 5 is center + (1, -2, 3).
  for (int i = 0; i < 8; ++i) {
    vertices.push_back(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  }
  // Counter-clockwise seen from outside with y up and z forward (Recast's winding: normal up on top).
  static constexpr int kFaces[12][3] = {
      {2, 6, 7}, {2, 7, 3},  // top
      {0, 1, 5}, {0, 5, 4},  // bottom
      {0, 2, 3}, {0, 3, 1},  // -z
      {4, 5, 7}, {4, 7, 6},  // +z
      {0, 4, 6}, {0, 6, 2},  // -x
      {1, 3, 7}, {1, 7, 5},  // +x
  };
  for (const auto& f : kFaces) {
    for (int k : f) indices.push_back(base + k);
    areas.push_back(area);
  }
}

void NavMeshGeometry::AddFloor(Vector3 center, Vector2 size, std::uint8_t area) {
  const int base = static_cast<int>(vertices.size());
  const float hx = size.x * 0.5f;
  const float hz = size.y * 0.5f;
  vertices.push_back(center + Vector3(-hx, 0, -hz));
  vertices.push_back(center + Vector3(hx, 0, -hz));
  vertices.push_back(center + Vector3(hx, 0, hz));
  vertices.push_back(center + Vector3(-hx, 0, hz));
  // This order turns both triangles' normals up; reversing it would face the floor down.
  for (int k : {0, 2, 1, 0, 3, 2}) indices.push_back(base + k);
  areas.push_back(area);
  areas.push_back(area);
}

void NavMeshGeometry::AddAlignedSolid(Vector3 center, Vector3 size) {
  aligned.push_back({center - size * 0.5f, center + size * 0.5f, 0, false});
}

void NavMeshGeometry::AddAlignedFloor(Vector3 center, Vector2 size, std::uint8_t area) {
  // Zero height gives min.y == max.y, the form of a floor.
  const Vector3 h(size.x * 0.5f, 0.0f, size.y * 0.5f);
  aligned.push_back({center - h, center + h, area, true});
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
  aligned.insert(aligned.end(), other.aligned.begin(), other.aligned.end());
  const int base = static_cast<int>(vertices.size());
  // Triangles without an area so far are walkable (area 0): keep that as the lists grow.
  areas.resize(indices.size() / 3, 0);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // Shifts to the appended vertices: with 8 already present, index 2 becomes 10.
  for (int i : other.indices) indices.push_back(base + i);
  std::vector<std::uint8_t> otherAreas = other.areas;
  otherAreas.resize(other.indices.size() / 3, 0);
  areas.insert(areas.end(), otherAreas.begin(), otherAreas.end());
}

}  // namespace engine

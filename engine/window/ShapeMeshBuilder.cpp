#include "engine/window/ShapeMeshBuilder.h"

#include <cmath>
#include <cstddef>

namespace engine {
namespace {

using Data = ShapeMeshBuilder::Data;

std::uint16_t AddVertex(Data& out, Vector3 position, Vector3 normal) {
  out.vertices.push_back({position, glm::normalize(normal)});
  return static_cast<std::uint16_t>(out.vertices.size() - 1);
}

// The last index is the one a face is lit by.
void Triangle(Data& out, std::uint16_t a, std::uint16_t b, std::uint16_t c) { out.indices.insert(out.indices.end(), {a, b, c}); }

// a, b, c, d counter-clockwise about the outward side; both triangles end on d.
void Square(Data& out, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  Triangle(out, b, c, d);
  Triangle(out, a, b, d);
}

Data BoxMesh() {
  Data out;
  const float h = 0.5f;
  const Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 n = axes[axis];
    const Vector3 u = axes[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3];
    for (const float side : {1.0f, -1.0f}) {
      const Vector3 c = n * (h * side);
      // Swapping the spanning axes on the far side keeps the turn counter-clockwise about -n.
      const Vector3 s = side > 0 ? u : v;
      const Vector3 t = side > 0 ? v : u;
      const Vector3 normal = n * side;
      const std::uint16_t a = AddVertex(out, c - s * h - t * h, normal);
      const std::uint16_t b = AddVertex(out, c + s * h - t * h, normal);
      const std::uint16_t d = AddVertex(out, c + s * h + t * h, normal);
      const std::uint16_t e = AddVertex(out, c - s * h + t * h, normal);
      Square(out, a, b, d, e);
    }
  }
  return out;
}

Vector3 OnCircle(int segment, int segments, float radius, float y) {
  const float angle = 2.0f * glm::pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
  return Vector3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

// Rows from pole to pole, each a circle at a polar angle on a sphere of diameter 1 whose centre is
// lifted along y, with the seam doubled; the pole rows collapse to a point.
struct RoundRow {
  float polar;
  float lift;
};

Data RoundMesh(int segments, const std::vector<RoundRow>& rows) {
  Data out;
  for (const RoundRow& row : rows) {
    for (int s = 0; s <= segments; ++s) {
      const Vector3 p = OnCircle(s, segments, 0.5f * std::sin(row.polar), 0.5f * std::cos(row.polar));
      AddVertex(out, p + Vector3(0, row.lift, 0), p);
    }
  }
  const std::size_t rowSize = static_cast<std::size_t>(segments) + 1;
  const auto at = [&](std::size_t row, int s) { return static_cast<std::uint16_t>(row * rowSize + static_cast<std::size_t>(s)); };
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    for (int s = 0; s < segments; ++s) {
      // Down the rows and on around the angle, the faces turn outward.
      const std::uint16_t a = at(row, s), b = at(row, s + 1), c = at(row + 1, s + 1), d = at(row + 1, s);
      if (row == 0) {
        Triangle(out, a, c, d);
      } else if (row + 2 == rows.size()) {
        Triangle(out, d, a, b);
      } else {
        Square(out, a, b, c, d);
      }
    }
  }
  return out;
}

float Polar(int ring, int rings) { return glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings); }

Data SphereMesh(ShapeMeshBuilder::Tessellation t) {
  std::vector<RoundRow> rows;
  for (int ring = 0; ring <= t.rings; ++ring) rows.push_back({Polar(ring, t.rings), 0});
  return RoundMesh(t.segments, rows);
}

// A sphere cut at its equator, the halves a unit apart: the rows between the two equators make the
// body's side, lit as a cylinder's.
Data CapsuleMesh(ShapeMeshBuilder::Tessellation t) {
  std::vector<RoundRow> rows;
  for (int ring = 0; ring <= t.rings / 2; ++ring) rows.push_back({Polar(ring, t.rings), 0.5f});
  for (int ring = t.rings / 2; ring <= t.rings; ++ring) rows.push_back({Polar(ring, t.rings), -0.5f});
  return RoundMesh(t.segments, rows);
}

Data CylinderMesh(int segments) {
  Data out;
  for (int s = 0; s <= segments; ++s) {
    const Vector3 top = OnCircle(s, segments, 0.5f, 0.5f);
    AddVertex(out, top, Vector3(top.x, 0, top.z));
    AddVertex(out, OnCircle(s, segments, 0.5f, -0.5f), Vector3(top.x, 0, top.z));
  }
  for (int s = 0; s < segments; ++s) {
    const auto t0 = static_cast<std::uint16_t>(2 * s), b0 = static_cast<std::uint16_t>(2 * s + 1);
    Square(out, t0, static_cast<std::uint16_t>(t0 + 2), static_cast<std::uint16_t>(b0 + 2), b0);
  }
  for (const float y : {0.5f, -0.5f}) {
    const Vector3 up(0, y, 0);
    const std::uint16_t centre = AddVertex(out, up, up);
    const auto first = static_cast<std::uint16_t>(out.vertices.size());
    for (int s = 0; s < segments; ++s) AddVertex(out, OnCircle(s, segments, 0.5f, y), up);
    for (int s = 0; s < segments; ++s) {
      const auto here = static_cast<std::uint16_t>(first + s);
      const auto next = static_cast<std::uint16_t>(first + (s + 1) % segments);
      y > 0 ? Triangle(out, next, here, centre) : Triangle(out, here, next, centre);
    }
  }
  return out;
}

Data QuadMesh() {
  Data out;
  const Vector3 up(0, 1, 0);
  const std::uint16_t a = AddVertex(out, Vector3(-0.5f, 0, -0.5f), up);
  const std::uint16_t b = AddVertex(out, Vector3(-0.5f, 0, 0.5f), up);
  const std::uint16_t c = AddVertex(out, Vector3(0.5f, 0, 0.5f), up);
  const std::uint16_t d = AddVertex(out, Vector3(0.5f, 0, -0.5f), up);
  Square(out, a, b, c, d);
  return out;
}

}  // namespace

ShapeMeshBuilder::Data ShapeMeshBuilder::Build(Mesh mesh) {
  switch (mesh) {
    case Mesh::Box: return BoxMesh();
    case Mesh::Sphere: return SphereMesh(kFine);
    case Mesh::Cylinder: return CylinderMesh(kFine.segments);
    case Mesh::Capsule: return CapsuleMesh(kFine);
    case Mesh::Quad: return QuadMesh();
    case Mesh::SmallSphere: return SphereMesh(kSmall);
    case Mesh::SmallCylinder: return CylinderMesh(kSmall.segments);
    case Mesh::SmallCapsule: return CapsuleMesh(kSmall);
  }
  return BoxMesh();
}

}  // namespace engine

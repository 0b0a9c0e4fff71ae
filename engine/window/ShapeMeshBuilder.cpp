#include "engine/window/ShapeMeshBuilder.h"

#include <cmath>

namespace engine {
namespace {

using Vertex = ShapeMeshBuilder::Vertex;

void Triangle(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
  out.insert(out.end(), {{a, normal}, {b, normal}, {c, normal}});
}

// a, b, c, d counter-clockwise about the outward normal.
void Square(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  Triangle(out, a, b, c);
  Triangle(out, a, c, d);
}

std::vector<Vertex> BoxMesh() {
  std::vector<Vertex> out;
  const float h = 0.5f;
  // Each face: its normal axis, then two axes that span it in counter-clockwise order.
  const Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 n = axes[axis];
    const Vector3 u = axes[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3];
    for (const float side : {1.0f, -1.0f}) {
      const Vector3 c = n * (h * side);
      // Swapping u and v on the far side keeps the turn counter-clockwise about -n.
      const Vector3 s = side > 0 ? u : v;
      const Vector3 t = side > 0 ? v : u;
      Square(out, c - s * h - t * h, c + s * h - t * h, c + s * h + t * h, c - s * h + t * h);
    }
  }
  return out;
}

Vector3 OnCircle(int segment, int segments, float radius, float y) {
  const float angle = 2.0f * glm::pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
  return Vector3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

std::vector<Vertex> SphereMesh() {
  std::vector<Vertex> out;
  const int segments = ShapeMeshBuilder::kRoundSegments;
  const int rings = ShapeMeshBuilder::kSphereRings;
  const auto at = [&](int ring, int segment) {
    const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    return OnCircle(segment, segments, 0.5f * std::sin(polar), 0.5f * std::cos(polar));
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int s = 0; s < segments; ++s) {
      // Going down the rings and around against the angle keeps the faces turning outward.
      const Vector3 a = at(ring, s), b = at(ring, s + 1), c = at(ring + 1, s + 1), d = at(ring + 1, s);
      if (ring == 0) {
        Triangle(out, a, c, d);
      } else if (ring == rings - 1) {
        Triangle(out, a, b, d);
      } else {
        Square(out, a, b, c, d);
      }
    }
  }
  return out;
}

std::vector<Vertex> CylinderMesh() {
  std::vector<Vertex> out;
  const int segments = ShapeMeshBuilder::kRoundSegments;
  const Vector3 top(0, 0.5f, 0);
  const Vector3 bottom(0, -0.5f, 0);
  for (int s = 0; s < segments; ++s) {
    const Vector3 t0 = OnCircle(s, segments, 0.5f, 0.5f), t1 = OnCircle(s + 1, segments, 0.5f, 0.5f);
    const Vector3 b0 = OnCircle(s, segments, 0.5f, -0.5f), b1 = OnCircle(s + 1, segments, 0.5f, -0.5f);
    Square(out, t0, t1, b1, b0);
    Triangle(out, top, t1, t0);
    Triangle(out, bottom, b0, b1);
  }
  return out;
}

std::vector<Vertex> QuadMesh() {
  std::vector<Vertex> out;
  Square(out, Vector3(-0.5f, 0, -0.5f), Vector3(-0.5f, 0, 0.5f), Vector3(0.5f, 0, 0.5f), Vector3(0.5f, 0, -0.5f));
  return out;
}

}  // namespace

std::vector<ShapeMeshBuilder::Vertex> ShapeMeshBuilder::Build(Mesh mesh) {
  switch (mesh) {
    case Mesh::Box: return BoxMesh();
    case Mesh::Sphere: return SphereMesh();
    case Mesh::Cylinder: return CylinderMesh();
    case Mesh::Quad: return QuadMesh();
  }
  return BoxMesh();
}

}  // namespace engine

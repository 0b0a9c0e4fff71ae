#include <gtest/gtest.h>

#include <cmath>

#include "engine/window/ShapeMeshBuilder.h"

using engine::ShapeMeshBuilder;
using engine::Vector3;

namespace {

TEST(ShapeMesh, EveryMeshIsAUnitTriangleListWithOutwardUnitFaceNormals) {
  using Mesh = ShapeMeshBuilder::Mesh;
  const int round = ShapeMeshBuilder::kRoundSegments;
  const int rings = ShapeMeshBuilder::kSphereRings;
  struct Case {
    Mesh mesh;
    const char* name;
    std::size_t vertices;
    Vector3 extent;  // the largest coordinate reached on each axis
  };
  const Case cases[] = {
      {Mesh::Box, "box", 36, Vector3(0.5f)},
      // One triangle per segment at each pole, two on every ring between.
      {Mesh::Sphere, "sphere", static_cast<std::size_t>(round * (2 + 2 * (rings - 2)) * 3), Vector3(0.5f)},
      // A side square and a triangle on each cap per segment.
      {Mesh::Cylinder, "cylinder", static_cast<std::size_t>(round * 4 * 3), Vector3(0.5f)},
      {Mesh::Quad, "quad", 6, Vector3(0.5f, 0, 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto vertices = ShapeMeshBuilder::Build(c.mesh);
    ASSERT_EQ(vertices.size(), c.vertices);
    Vector3 reached(0);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      const Vector3 a = vertices[i].position, b = vertices[i + 1].position, d = vertices[i + 2].position;
      const Vector3 n = vertices[i].normal;
      EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f) << "triangle " << i / 3;
      EXPECT_EQ(vertices[i + 1].normal, n);
      EXPECT_EQ(vertices[i + 2].normal, n);
      // Counter-clockwise about the normal, and the normal leaves the shape.
      EXPECT_GT(glm::dot(glm::cross(b - a, d - a), n), 0.0f) << "triangle " << i / 3;
      const Vector3 centroid = (a + b + d) / 3.0f;
      if (c.mesh == Mesh::Quad) {
        EXPECT_EQ(n, Vector3(0, 1, 0));
      } else {
        EXPECT_GT(glm::dot(centroid, n), 0.0f) << "triangle " << i / 3 << " faces inward";
      }
      for (const Vector3& p : {a, b, d}) reached = glm::max(reached, glm::abs(p));
    }
    EXPECT_NEAR(reached.x, c.extent.x, 1e-5f);
    EXPECT_NEAR(reached.y, c.extent.y, 1e-5f);
    EXPECT_NEAR(reached.z, c.extent.z, 1e-5f);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/window/ShapeMeshBuilder.h"

using engine::ShapeMeshBuilder;
using engine::Vector3;

namespace {

TEST(ShapeMesh, EveryMeshIsAUnitTriangleListLitByOutwardUnitNormals) {
  using Mesh = ShapeMeshBuilder::Mesh;
  const int round = ShapeMeshBuilder::kRoundSegments;
  const int rings = ShapeMeshBuilder::kSphereRings;
  // Round meshes reach across z as far as their segment nearest a quarter turn.
  float roundZ = 0;
  for (int s = 0; s < round; ++s) roundZ = std::max(roundZ, 0.5f * std::fabs(std::sin(2 * glm::pi<float>() * s / round)));
  struct Case {
    Mesh mesh;
    const char* name;
    std::size_t vertices;
    std::size_t triangles;
    Vector3 extent;  // the largest coordinate reached on each axis
  };
  const Case cases[] = {
      {Mesh::Box, "box", 24, 12, Vector3(0.5f)},
      // A grid with a doubled seam; one triangle per segment at each pole, two on every ring between.
      {Mesh::Sphere, "sphere", static_cast<std::size_t>((rings + 1) * (round + 1)),
       static_cast<std::size_t>(round * (2 + 2 * (rings - 2))), Vector3(0.5f, 0.5f, roundZ)},
      // The side's two rows with a doubled seam, then each cap's centre and ring.
      {Mesh::Cylinder, "cylinder", static_cast<std::size_t>(2 * (round + 1) + 2 * (round + 1)),
       static_cast<std::size_t>(round * 4), Vector3(0.5f, 0.5f, roundZ)},
      {Mesh::Quad, "quad", 4, 2, Vector3(0.5f, 0, 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShapeMeshBuilder::Data mesh = ShapeMeshBuilder::Build(c.mesh);
    ASSERT_EQ(mesh.vertices.size(), c.vertices);
    ASSERT_EQ(mesh.indices.size(), c.triangles * 3);
    Vector3 reached(0);
    for (const ShapeMeshBuilder::Vertex& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
      reached = glm::max(reached, glm::abs(v.position));
    }
    EXPECT_NEAR(reached.x, c.extent.x, 1e-5f);
    EXPECT_NEAR(reached.y, c.extent.y, 1e-5f);
    EXPECT_NEAR(reached.z, c.extent.z, 1e-5f);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      SCOPED_TRACE(testing::Message() << "triangle " << i / 3);
      ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
      const Vector3 a = mesh.vertices[mesh.indices[i]].position;
      const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vector3 d = mesh.vertices[mesh.indices[i + 2]].position;
      const Vector3 face = glm::cross(b - a, d - a);
      ASSERT_GT(glm::length(face), 1e-6f) << "degenerate";
      // Counter-clockwise about its outward side, and lit by a normal on that side.
      const Vector3 centroid = (a + b + d) / 3.0f;
      if (c.mesh == Mesh::Quad) {
        EXPECT_GT(face.y, 0.0f);
      } else {
        EXPECT_GT(glm::dot(face, centroid), 0.0f) << "turns inward";
      }
      EXPECT_GT(glm::dot(glm::normalize(face), mesh.vertices[mesh.indices[i + 2]].normal), 0.3f);
    }
  }
}

}  // namespace

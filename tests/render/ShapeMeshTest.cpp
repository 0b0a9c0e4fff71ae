#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/window/ShapeMeshBuilder.h"

using engine::ShapeMeshBuilder;
using engine::Vector3;

namespace {

// Round meshes reach across z as far as their segment nearest a quarter turn.
float RoundZ(int segments) {
  float z = 0;
  for (int s = 0; s < segments; ++s) z = std::max(z, 0.5f * std::fabs(std::sin(2 * glm::pi<float>() * s / segments)));
  return z;
}

TEST(ShapeMesh, EveryMeshIsAUnitTriangleListLitByOutwardUnitNormals) {
  using Mesh = ShapeMeshBuilder::Mesh;
  struct Case {
    Mesh mesh;
    const char* name;
    std::size_t vertices;
    std::size_t triangles;
    Vector3 extent;  // the largest coordinate reached on each axis
  };
  // A grid with a doubled seam; one triangle per segment at each pole, two on every ring between.
  const auto sphere = [](Mesh mesh, const char* name, ShapeMeshBuilder::Tessellation t) {
    return Case{mesh, name, static_cast<std::size_t>((t.rings + 1) * (t.segments + 1)),
                static_cast<std::size_t>(t.segments * (2 + 2 * (t.rings - 2))), Vector3(0.5f, 0.5f, RoundZ(t.segments))};
  };
  // The side's two rows with a doubled seam, then each cap's centre and ring.
  const auto cylinder = [](Mesh mesh, const char* name, int segments) {
    return Case{mesh, name, static_cast<std::size_t>(4 * (segments + 1)), static_cast<std::size_t>(segments * 4),
                Vector3(0.5f, 0.5f, RoundZ(segments))};
  };
  // A sphere's grid with the equator row doubled: the body's side between the two.
  const auto capsule = [](Mesh mesh, const char* name, ShapeMeshBuilder::Tessellation t) {
    return Case{mesh, name, static_cast<std::size_t>((t.rings + 2) * (t.segments + 1)),
                static_cast<std::size_t>(2 * t.segments * t.rings), Vector3(0.5f, 1.0f, RoundZ(t.segments))};
  };
  const Case cases[] = {
      {Mesh::Box, "box", 24, 12, Vector3(0.5f)},
      sphere(Mesh::Sphere, "sphere", ShapeMeshBuilder::kFine),
      sphere(Mesh::SmallSphere, "small sphere", ShapeMeshBuilder::kSmall),
      cylinder(Mesh::Cylinder, "cylinder", ShapeMeshBuilder::kFine.segments),
      cylinder(Mesh::SmallCylinder, "small cylinder", ShapeMeshBuilder::kSmall.segments),
      capsule(Mesh::Capsule, "capsule", ShapeMeshBuilder::kFine),
      capsule(Mesh::SmallCapsule, "small capsule", ShapeMeshBuilder::kSmall),
      {Mesh::Quad, "quad", 4, 2, Vector3(0.5f, 0, 0.5f)},
  };
  static_assert(std::size(cases) == ShapeMeshBuilder::kMeshCount);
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

// The vertex shader tells a capsule's ends apart by the sign of y and moves each along it: every
// vertex must lie on its own end's half-sphere, none on the middle plane, and the two ends'
// equator rows must match in x and z so that the body's side closes.
TEST(ShapeMesh, ACapsulesVerticesLieOnTwoHalfSpheresAUnitApart) {
  for (const ShapeMeshBuilder::Mesh mesh : {ShapeMeshBuilder::Mesh::Capsule, ShapeMeshBuilder::Mesh::SmallCapsule}) {
    const ShapeMeshBuilder::Data data = ShapeMeshBuilder::Build(mesh);
    std::size_t upper = 0, lower = 0;
    std::vector<std::pair<float, float>> upperRim, lowerRim;  // x and z of each end's equator row
    for (const ShapeMeshBuilder::Vertex& v : data.vertices) {
      ASSERT_GE(std::fabs(v.position.y), 0.5f - 1e-6f);
      const float end = v.position.y > 0 ? 0.5f : -0.5f;
      (end > 0 ? upper : lower)++;
      const Vector3 fromEnd = v.position - Vector3(0, end, 0);
      EXPECT_NEAR(glm::length(fromEnd), 0.5f, 1e-5f);
      // Round ends are lit by the surface's normal there.
      EXPECT_GT(glm::dot(glm::normalize(fromEnd), v.normal), 0.999f);
      if (std::fabs(fromEnd.y) < 1e-5f) (end > 0 ? upperRim : lowerRim).emplace_back(v.position.x, v.position.z);
    }
    EXPECT_EQ(upper, lower);
    ASSERT_FALSE(upperRim.empty());
    std::sort(upperRim.begin(), upperRim.end());
    std::sort(lowerRim.begin(), lowerRim.end());
    EXPECT_EQ(upperRim, lowerRim);
  }
}

}  // namespace

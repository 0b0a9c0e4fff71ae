#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

// The unit meshes the window draws every shape with, as triangle lists with one outward face
// normal per vertex (flat shading). Triangles turn counter-clockwise about their outward normal by
// the right-hand rule. Box: a unit cube; sphere: diameter 1; cylinder: diameter 1 and height 1;
// quad: 1 by 1 on the x-z plane, facing +y. All are centred on the origin. A capsule is drawn as a
// cylinder between two spheres, so that it keeps round ends at any height.
class ShapeMeshBuilder {
 public:
  enum class Mesh { Box, Sphere, Cylinder, Quad };
  static constexpr int kMeshCount = 4;
  static constexpr int kRoundSegments = 16;  // around spheres and cylinders
  static constexpr int kSphereRings = 10;    // pole to pole

  struct Vertex {
    Vector3 position;
    Vector3 normal;
  };

  static std::vector<Vertex> Build(Mesh mesh);
};

}  // namespace engine

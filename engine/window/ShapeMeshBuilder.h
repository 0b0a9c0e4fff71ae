#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The unit meshes the window draws every shape with, as indexed triangle lists. Triangles turn
// counter-clockwise about their outward side by the right-hand rule, and their last vertex (the
// one flat shading lights the face by) carries a unit normal that leaves the shape there: the
// face's own on flat sides, the surface's on round ones. Box: a unit cube; sphere: diameter 1;
// cylinder: diameter 1 and height 1; quad: 1 by 1 on the x-z plane, facing +y. All are centred on
// the origin. A capsule is drawn as a cylinder between two spheres, so that it keeps round ends at
// any height.
class ShapeMeshBuilder {
 public:
  enum class Mesh { Box, Sphere, Cylinder, Quad };
  static constexpr int kMeshCount = 4;
  // Coarse on purpose: flat-shaded facets read as round from the game's distance, and a software
  // renderer pays for every vertex of every shape.
  static constexpr int kRoundSegments = 10;  // around spheres and cylinders
  static constexpr int kSphereRings = 6;     // pole to pole

  struct Vertex {
    Vector3 position;
    Vector3 normal;
  };
  struct Data {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  // three to a triangle
  };

  static Data Build(Mesh mesh);
};

}  // namespace engine

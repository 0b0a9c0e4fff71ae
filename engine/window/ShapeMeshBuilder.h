#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The unit meshes the window draws every shape with, as indexed triangle lists. Triangles turn
// counter-clockwise about their outward side by the right-hand rule, and their last vertex (the
// one flat shading lights the face by) carries a unit normal that leaves the shape there: the
// face's own on flat sides, the surface's on round ones. Box: a unit cube; sphere: diameter 1;
// cylinder: diameter 1 and height 1; quad: 1 by 1 on the x-z plane, facing +y; capsule: diameter 1
// with its round ends a body of 1 apart (height 2), and no faces inside. All are centred on the
// origin. The vertex shader moves the capsule's ends along y instead of scaling them, so that they
// stay round at any height. The round meshes come in two tessellations: the small ones for shapes
// that cover few pixels.
class ShapeMeshBuilder {
 public:
  enum class Mesh { Box, Sphere, Cylinder, Capsule, Quad, SmallSphere, SmallCylinder, SmallCapsule };
  static constexpr int kMeshCount = 8;

  // Coarse on purpose: flat-shaded facets read as round from the game's distance, and a software
  // renderer pays for every vertex of every shape.
  struct Tessellation {
    int segments;  // around the y axis
    int rings;     // a sphere's, pole to pole (even: a capsule's ends take half each)
  };
  static constexpr Tessellation kFine{10, 6};
  static constexpr Tessellation kSmall{8, 6};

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

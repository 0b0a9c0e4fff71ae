#pragma once
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

// Merges axis-aligned boxes that never move into triangle lists, one per square chunk of the
// ground plane, so that a level's floors and walls draw in a few calls and a chunk out of view is
// skipped whole. A face is left out where it lies wholly inside or on another box (a wall's end in
// the wall it meets, the faces two touching boxes share); a box added as ground keeps its top
// face only, for the level's walls and other ground hide its sides. Faces turn counter-clockwise
// about their outward normal, as the unit meshes do.
class BoxMerger {
 public:
  static constexpr float kChunkSize = 16;

  enum class Faces { All, Top };
  struct Box {
    Vector3 center;
    Vector3 size;
    Color color;
    Faces faces = Faces::All;
  };
  struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector4 color;
  };
  struct Chunk {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three to a triangle
    Vector3 low;                         // the bounds of its boxes
    Vector3 high;
    std::vector<std::size_t> boxes;  // indices of the boxes it holds
  };

  // Boxes with no extent on some axis are left out.
  static std::vector<Chunk> Merge(const std::vector<Box>& boxes);
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine {

class CameraView;
class StaticMesh;
struct FrameRecord;

// Finds, each frame, the chunks of the current context's enabled static meshes that reach into
// the view, in lists reused from frame to frame. While the record records, each box of those
// chunks whose bounds reach the screen is appended to it as a box at its mesh's object.
class StaticChunks {
 public:
  struct Mesh {
    const StaticMesh* mesh;
    Matrix4x4 model;       // its object's local to world
    std::size_t first;     // its chunks in view: chunks()[first, first + count)
    std::size_t count;
  };

  void Gather(const CameraView& view, FrameRecord& record);

  // Every enabled mesh, those wholly out of view with no chunks.
  const std::vector<Mesh>& meshes() const { return meshes_; }
  // Indices into their mesh's chunks.
  const std::vector<std::size_t>& chunks() const { return chunks_; }

 private:
  std::vector<Mesh> meshes_;
  std::vector<std::size_t> chunks_;
};

}  // namespace engine

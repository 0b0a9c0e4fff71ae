#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class StaticChunks;
class StaticMesh;

// The static meshes' chunks in GPU memory: each build is uploaded the first frame it is drawn, as
// one vertex and one index buffer, and released the first frame its mesh is no longer enabled.
// Attributes: 0 position, 1 normal, 2 colour (the object's own space).
class StaticMeshBuffers {
 public:
  StaticMeshBuffers() = default;
  ~StaticMeshBuffers();
  StaticMeshBuffers(const StaticMeshBuffers&) = delete;
  StaticMeshBuffers& operator=(const StaticMeshBuffers&) = delete;

  // The chunks in view, with the static program in use; each mesh's transform goes to the model
  // and normal matrix uniforms given.
  void Draw(const StaticChunks& chunks, int modelUniform, int normalUniform);

 private:
  struct Range {
    std::uint32_t first;  // indices
    std::uint32_t count;
  };
  struct Uploaded {
    std::uint64_t buildId;
    unsigned int vertexArray;
    unsigned int vertexBuffer;
    unsigned int indexBuffer;
    std::vector<Range> chunks;
    bool used;
  };

  Uploaded& Find(const StaticMesh& mesh);
  static void Release(Uploaded& uploaded);

  std::vector<Uploaded> uploaded_;
};

}  // namespace engine

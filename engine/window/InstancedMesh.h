#pragma once
#include <cstddef>
#include <vector>

#include "engine/window/ShapeBatcher.h"
#include "engine/window/ShapeMeshBuilder.h"

namespace engine {

// One unit mesh in GPU memory with a buffer of instances beside it: a frame uploads its instances
// and draws them in one call. The instance buffer grows to the largest frame and stays.
// Attributes: 0 position, 1 normal, 2 centre, 3 rotation, 4 scale, 5 colour, 6 the capsule ends'
// shift.
class InstancedMesh {
 public:
  explicit InstancedMesh(const ShapeMeshBuilder::Data& mesh);
  ~InstancedMesh();
  InstancedMesh(const InstancedMesh&) = delete;
  InstancedMesh& operator=(const InstancedMesh&) = delete;

  // With the shape program in use.
  void Draw(const std::vector<ShapeBatcher::Instance>& instances);

 private:
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  unsigned int instanceBuffer_ = 0;
  int indexCount_ = 0;
  std::size_t capacity_ = 0;  // instances the buffer holds
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/render/BoxMerger.h"

namespace engine {

// Level geometry that stays where it was built (floors, walls): its boxes are merged once into
// chunked triangle lists that the window keeps on the GPU, instead of one drawn shape per box.
// Boxes are in the object's own space; the window draws them at the object's transform.
// Headless runs keep it as data.
class StaticMesh : public Component {
 public:
  using Box = BoxMerger::Box;

  // Replaces the boxes and merges them.
  void Build(std::vector<Box> boxes);

  const std::vector<Box>& boxes() const { return boxes_; }
  const std::vector<BoxMerger::Chunk>& chunks() const { return chunks_; }
  // Unique to each build in the process, so that a copy on the GPU is known for this one.
  std::uint64_t buildId() const { return buildId_; }

  // The enabled static meshes of the current context, in enable order.
  static const std::vector<StaticMesh*>& Active();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Box> boxes_;
  std::vector<BoxMerger::Chunk> chunks_;
  std::uint64_t buildId_ = 0;
};

}  // namespace engine

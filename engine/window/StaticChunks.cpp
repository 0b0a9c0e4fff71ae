/*
 * Culls static meshes against the camera for one frame into two linked lists: an entry per mesh on
 * a drawn layer, and a flat list of chunk indices that the entries slice by first and count.
 * Gather rebuilds both, so slices from an earlier call no longer hold. While recording, it also
 * logs the screen rectangles of the visible chunks' boxes.
 */
#include "engine/window/StaticChunks.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/render/StaticMesh.h"
#include "engine/window/CameraView.h"
#include "engine/window/FrameRecord.h"

namespace engine {
namespace {

void RecordBoxes(const StaticMesh& mesh, const BoxMerger::Chunk& chunk, const Matrix4x4& model, const CameraView& view,
            FrameRecord& record) {
  const Transform& t = mesh.transform();
  const Quaternion rotation = t.rotation();
  const Vector3 scale = t.lossyScale();
  const std::string path = ObjectPath(t);
  for (const std::size_t index : chunk.boxes) {
    const BoxMerger::Box& box = mesh.boxes()[index];
    const Vector3 center(model * Vector4(box.center, 1.0f));
    Vector2 low, high;
    if (!view.ScreenRect(center, rotation, glm::abs(box.size) * scale, low, high)) continue;
    record.shapes.push_back({path, "box", center, {low.x, low.y, high.x - low.x, high.y - low.y}, box.color, {}});
  }
}

}  // namespace

void StaticChunks::Gather(const CameraView& view, FrameRecord& record) {
  meshes_.clear();
  chunks_.clear();
  for (const StaticMesh* mesh : StaticMesh::Active()) {
    if (!view.Draws(mesh->gameObject().layer())) continue;
    const Transform& t = mesh->transform();
    const Matrix4x4 model = t.localToWorldMatrix();
    const Vector3 scale = glm::abs(t.lossyScale());
    // With 5 indices already listed and two chunks in view, this mesh gets first 5 and count 2.
    const std::size_t first = chunks_.size();
    const std::vector<BoxMerger::Chunk>& chunks = mesh->chunks();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
      const BoxMerger::Chunk& chunk = chunks[i];
      const Vector3 center(model * Vector4((chunk.low + chunk.high) * 0.5f, 1.0f));
      // Half the scaled diagonal bounds the chunk at any rotation: extents 2, 3, 6 at scale 1 give
      // radius 3.5.
      if (!view.Sees(center, 0.5f * glm::length((chunk.high - chunk.low) * scale))) continue;
      chunks_.push_back(i);
      if (record.recording) RecordBoxes(*mesh, chunk, model, view, record);
    }
    // Listed even with count 0, which keeps StaticMeshBuffers from releasing its buffers.
    meshes_.push_back({mesh, model, first, chunks_.size() - first});
  }
}

}  // namespace engine

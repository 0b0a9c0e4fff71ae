#pragma once
#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/window/ShapeMeshBuilder.h"

namespace engine {

class CameraView;
class MeshShape;
struct FrameRecord;

// Turns the current context's enabled mesh shapes into instances of the unit meshes, one list per
// mesh for the solid shapes and one for the see-through ones, reusing its lists from frame to frame
// so that a steady frame allocates nothing. A fully transparent shape is drawn in neither. A round
// shape narrower on the screen than kSmallPixels takes the small tessellation.
class ShapeBatcher {
 public:
  // One unit mesh placed in the world: the vertex shader scales it, turns it and moves it.
  struct Instance {
    Vector3 center;
    Vector4 rotation;  // quaternion x, y, z, w
    Vector3 scale;
    float ends;  // how far a capsule's ends move out along y beyond its scale; 0 for other shapes
    Vector4 color;
  };

  static constexpr float kSmallPixels = 40;
  // Colours at least this opaque draw solid; the rest are blended over what lies behind them.
  static constexpr float kSolidAlpha = 0.995f;

  // Walks MeshShape::Active() and LineRenderer::Active() once. A shape with no extent on some axis,
  // wholly outside the view, or on a layer the view does not draw, is left out. While the record records, each shape whose bounds reach the screen is
  // appended to it.
  void Gather(const CameraView& view, FrameRecord& record);

  const std::vector<Instance>& instances(ShapeMeshBuilder::Mesh mesh) const {
    return instances_[static_cast<std::size_t>(mesh)];
  }
  const std::vector<Instance>& seeThrough(ShapeMeshBuilder::Mesh mesh) const {
    return seeThrough_[static_cast<std::size_t>(mesh)];
  }

 private:
  void GatherLines(const CameraView& view, FrameRecord& record);
  void Add(ShapeMeshBuilder::Mesh mesh, Vector3 center, Quaternion rotation, Vector3 scale, Color color, float ends = 0);
  static void Record(const MeshShape& shape, Vector3 center, Quaternion rotation, Vector3 extent, const CameraView& view,
                     FrameRecord& record);

  std::array<std::vector<Instance>, ShapeMeshBuilder::kMeshCount> instances_;
  std::array<std::vector<Instance>, ShapeMeshBuilder::kMeshCount> seeThrough_;
};

}  // namespace engine

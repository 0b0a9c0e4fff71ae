/*
 * Sorts what a camera sees into lists of instances per mesh. Gather empties the lists, walks the
 * shapes, leaves out those the view does not need and passes the rest to Add, which picks the
 * solid or the see-through list by alpha. GatherLines then sends line segments through the same
 * Add as boxes. While the record is recording, both also note screen rectangles. The lists
 * describe the view of the latest Gather, so they are read before the next one.
 */
#include "engine/window/ShapeBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/window/CameraView.h"
#include "engine/window/FrameRecord.h"

namespace engine {
namespace {

using Mesh = ShapeMeshBuilder::Mesh;

// Absolute values let a mirrored shape, with a negative scale, pass.
bool HasExtent(Vector3 v) { return std::fabs(v.x) > 1e-6f && std::fabs(v.y) > 1e-6f && std::fabs(v.z) > 1e-6f; }


// The box the shape fills in its own axes, before its turn: a quad's is flat.
Vector3 Extent(const MeshShape& shape, Vector3 scale) {
  const Vector3 size = shape.size();
  switch (shape.shape()) {
    case MeshShape::Shape::Box: return scale * size;
    case MeshShape::Shape::Sphere: return scale * Vector3(size.x);
    case MeshShape::Shape::Cylinder: return scale * Vector3(size.x, size.y, size.x);
    // The height is at least the width: size x 2 and y 1 at scale 1 gives 2 on each axis, the
    // sphere that Gather draws for it.
    case MeshShape::Shape::Capsule: return scale * Vector3(size.x, std::max(size.y, size.x), size.x);
    case MeshShape::Shape::Quad: return scale * Vector3(size.x, 0, size.z);
  }
  return scale * size;
}

}  // namespace

void ShapeBatcher::Gather(const CameraView& view, FrameRecord& record) {
  for (auto& list : instances_) list.clear();
  for (auto& list : seeThrough_) list.clear();
  for (const MeshShape* shape : MeshShape::Active()) {
    if (!view.Draws(shape->gameObject().layer())) continue;
    const Transform& t = shape->transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion rotation = t.rotation();
    // The shape's centre is in its own axes, so it is scaled first, then turned, then moved.
    const Vector3 center = t.position() + rotation * (scale * shape->center());
    const Vector3 extent = Extent(*shape, scale);
    const bool flat = shape->shape() == MeshShape::Shape::Quad;
    // A quad's height is 0 by nature; the 1 stands in so that the test looks at its two real
    // sides.
    if (!HasExtent(flat ? Vector3(extent.x, 1, extent.z) : extent)) continue;
    // Half the box's diagonal is the radius of a sphere around it, which holds at any rotation.
    if (!view.Sees(center, 0.5f * glm::length(extent))) continue;
    const Color color = shape->color();
    // The round part's width on the screen picks the tessellation.
    const bool small = view.PixelsAcross(center, std::max(std::fabs(extent.x), std::fabs(extent.z))) < kSmallPixels;
    switch (shape->shape()) {
      case MeshShape::Shape::Box: Add(Mesh::Box, center, rotation, extent, color); break;
      case MeshShape::Shape::Sphere: Add(small ? Mesh::SmallSphere : Mesh::Sphere, center, rotation, extent, color); break;
      case MeshShape::Shape::Cylinder:
        Add(small ? Mesh::SmallCylinder : Mesh::Cylinder, center, rotation, extent, color);
        break;
      case MeshShape::Shape::Capsule: {
        // The height includes the round ends; a capsule lower than it is wide is a sphere. The
        // unit capsule's ends sit half a diameter out; they move to the body's half height.
        const float diameter = shape->size().x;
        const float body = std::max(shape->size().y - diameter, 0.0f);
        const Vector3 round = scale * Vector3(diameter);
        // With size x 1, y 3 at scale 1 the body is 2 and the ends move by 1 - 0.5 = 0.5. With y 1
        // the body is 0 and they move by -0.5, which closes the capsule into a sphere.
        Add(small ? Mesh::SmallCapsule : Mesh::Capsule, center, rotation, round, color,
            scale.y * body * 0.5f - round.y * 0.5f);
        break;
      }
      case MeshShape::Shape::Quad: Add(Mesh::Quad, center, rotation, Vector3(extent.x, 1, extent.z), color); break;
    }
    if (record.recording) Record(*shape, center, rotation, extent, view, record);
  }
  GatherLines(view, record);
}

// Each segment of a line is a box as wide as the line there, turned along the segment.
void ShapeBatcher::GatherLines(const CameraView& view, FrameRecord& record) {
  for (const LineRenderer* line : LineRenderer::Active()) {
    const int count = line->positionCount();
    if (count < 2 || !view.Draws(line->gameObject().layer())) continue;
    const Color color = line->sharedMaterial() ? line->sharedMaterial()->color() : Color{1, 1, 1, 1};
    for (int i = 0; i + 1 < count; ++i) {
      const Vector3 from = line->WorldPosition(i);
      const Vector3 to = line->WorldPosition(i + 1);
      const float length = glm::length(to - from);
      // The width is taken at the segment's middle: three positions from width 1 to 0 give
      // segments at 0.25 and 0.75 of the way, so 0.75 and 0.25 wide.
      const float along = count > 2 ? (static_cast<float>(i) + 0.5f) / static_cast<float>(count - 1) : 0.5f;
      const float width = line->startWidth() + (line->endWidth() - line->startWidth()) * along;
      // Two points in one place have no direction, and the division by length below needs this
      // test first.
      if (length < 1e-5f || width <= 1e-6f) continue;
      const Vector3 center = (from + to) * 0.5f;
      // Half the length plus the whole width is more than half the box's diagonal, so a visible
      // segment is not lost at the edge.
      if (!view.Sees(center, 0.5f * length + width)) continue;
      const Quaternion rotation = Quat::LookRotation((to - from) / length);
      // The length goes on z, the axis that the rotation turns along the segment.
      const Vector3 extent(width, width, length);
      Add(Mesh::Box, center, rotation, extent, color);
      if (!record.recording) continue;
      Vector2 low, high;
      if (!view.ScreenRect(center, rotation, extent, low, high)) continue;
      record.shapes.push_back({ObjectPath(line->transform()), "line", center, {low.x, low.y, high.x - low.x, high.y - low.y}, color, {}});
    }
  }
}

void ShapeBatcher::Add(Mesh mesh, Vector3 center, Quaternion rotation, Vector3 scale, Color color, float ends) {
  if (color.a <= 0) return;
  auto& lists = color.a >= kSolidAlpha ? instances_ : seeThrough_;
  // The mesh's enum value is the index of its list, so it must stay below kMeshCount.
  lists[static_cast<std::size_t>(mesh)].push_back(
      {center, Vector4(rotation.x, rotation.y, rotation.z, rotation.w), scale, ends, Vector4(color.r, color.g, color.b, color.a)});
}

void ShapeBatcher::Record(const MeshShape& shape, Vector3 center, Quaternion rotation, Vector3 extent,
                          const CameraView& view, FrameRecord& record) {
  Vector2 low, high;
  // Without a rectangle on the screen nothing is noted. Otherwise the two corners become a
  // position and a size: (10, 20) and (50, 80) give 10, 20, 40, 60.
  if (!view.ScreenRect(center, rotation, extent, low, high)) return;
  record.shapes.push_back({ObjectPath(shape.transform()), ShapeName(shape.shape()), center,
                           {low.x, low.y, high.x - low.x, high.y - low.y}, shape.color(), {}});
}

}  // namespace engine

/*
 * Keeps a list of enabled shapes for each client and a small table of named floats for each shape.
 * Enabling appends the shape's raw pointer and disabling erases it, so the list owns nothing and a
 * shape must be disabled before it is destroyed.
 */
#include "engine/render/MeshShape.h"

#include <algorithm>

#include "engine/Context.h"

namespace engine {
namespace {
struct ActiveShapes {
  std::vector<MeshShape*> shapes;
};
std::vector<MeshShape*>& Shapes() { return ClientStatic<ActiveShapes>().shapes; }
}  // namespace

MeshShape& MeshShape::Set(Shape shape, Vector3 size, Color color, Vector3 center) {
  shape_ = shape;
  size_ = size;
  color_ = color;
  center_ = center;
  return *this;
}

const std::vector<MeshShape*>& MeshShape::Active() { return Shapes(); }

void MeshShape::OnEnable() { Shapes().push_back(this); }

void MeshShape::OnDisable() { std::erase(Shapes(), this); }

const char* ShapeName(MeshShape::Shape shape) {
  switch (shape) {
    case MeshShape::Shape::Box: return "box";
    case MeshShape::Shape::Sphere: return "sphere";
    case MeshShape::Shape::Capsule: return "capsule";
    case MeshShape::Shape::Cylinder: return "cylinder";
    case MeshShape::Shape::Quad: return "quad";
  }
  // Reached only by a value outside the enum.
  return "box";
}

float MeshShape::GetFloat(std::string_view name) const {
  for (const auto& [key, value] : materialFloats_) {
    if (key == name) return value;
  }
  return 0;
}

// Overwrites the value in place when the name is known, so each name is stored once and GetFloat's
// first match is the only one.
void MeshShape::SetFloat(std::string_view name, float value) {
  for (auto& [key, stored] : materialFloats_) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  // The name is copied, since the view may not outlive the call.
  materialFloats_.emplace_back(std::string(name), value);
}

}  // namespace engine

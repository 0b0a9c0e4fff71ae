#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A flat-shaded primitive that stands in for a model: the window draws it at its object's
// transform (size in local units, before the object's scale). Headless runs keep it as data.
class MeshShape : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Cylinder, Quad };

  Shape shape() const { return shape_; }
  void set_shape(Shape shape) { shape_ = shape; }
  // Box: the three extents; sphere: x the diameter; capsule and cylinder: x the diameter, y the
  // height; quad: x and z on the object's ground plane.
  Vector3 size() const { return size_; }
  void set_size(Vector3 size) { size_ = size; }
  // Offset of the shape's centre from the object's origin, in local units.
  Vector3 center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }

  // A named value of its material (a frame index of a sheet, say); 0 when never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

  // Sets all four at once, the way templates do.
  MeshShape& Set(Shape shape, Vector3 size, Color color, Vector3 center = Vector3(0));

  // The enabled shapes of the current context, in enable order; the renderer walks this.
  static const std::vector<MeshShape*>& Active();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Shape shape_ = Shape::Box;
  Vector3 size_ = Vector3(1);
  Vector3 center_ = Vector3(0);
  Color color_ = Color::white;
  std::vector<std::pair<std::string, float>> materialFloats_;
};

const char* ShapeName(MeshShape::Shape shape);

}  // namespace engine

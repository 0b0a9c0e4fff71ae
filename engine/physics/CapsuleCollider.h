#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along an axis of its object (direction 0 x, 1 y, 2 z); height includes the caps.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  int direction() const { return direction_; }
  void set_direction(int direction);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine

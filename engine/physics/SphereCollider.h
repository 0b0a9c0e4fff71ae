/*
 * A ball collider that stays round under uneven scale, its radius following the largest absolute
 * scale axis.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine

/*
 * Holds a box size, 1 on each axis at first, for the shape that Collider::SyncToWorld requests.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void set_size(Vector3 size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine

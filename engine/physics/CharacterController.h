#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

struct CollisionFlags {
  enum : int { None = 0, Sides = 1, Above = 2, Below = 4 };
};

// An upright capsule moved by Move: it stops at solid colliders and slides along them, and it is
// what makes trigger contacts.
class CharacterController : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  float skinWidth() const { return skinWidth_; }
  void set_skinWidth(float w) { skinWidth_ = w; }
  // Layers the capsule stops at.
  std::uint32_t collisionMask() const { return collisionMask_; }
  void set_collisionMask(std::uint32_t mask) { collisionMask_ = mask; }

  // Moves by motion (world units), sliding along what it hits; returns where it touched.
  int Move(Vector3 motion);
  bool isGrounded() const { return isGrounded_; }
  Vector3 velocity() const { return velocity_; }

  bool movesByItself() const override { return true; }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  float skinWidth_ = 0.02f;
  std::uint32_t collisionMask_ = 0xFFFFFFFFu;
  bool isGrounded_ = false;
  Vector3 velocity_{0, 0, 0};
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace engine {

class Rigidbody;

// A shape in the client's collision world, placed by its object's transform and put on its
// object's layer. Disabled colliders (or inactive objects) are out of the world. With a Rigidbody
// on its object the world moves it instead.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger);
  Vector3 center() const { return center_; }
  void set_center(Vector3 center);
  // Moving colliders (characters, rigid bodies) make trigger contacts; two resting colliders never do.
  virtual bool movesByItself() const { return rigidbody_ != nullptr; }
  Rigidbody* attachedRigidbody() const { return rigidbody_; }
  // The world-space centre of the shape.
  Vector3 worldCenter() const;
  // The point of the shape nearest to position (position itself when inside).
  Vector3 ClosestPoint(Vector3 position) const;

  void OnEnable() override;
  void OnDisable() override;

  // The world's side: the shape as its sizes and the object's scale now say.
  btCollisionObject& collisionObject() const;
  btRigidBody& body() const { return *body_; }
  const btCollisionShape* shape() const { return shape_.get(); }
  // Gives the world the shape and pose the object has now; nothing to do while neither changed.
  void SyncToWorld();
  // After a simulated step: the object takes the pose the world gave the body.
  void TakePoseFromBody();
  bool simulated() const { return simulated_; }

 protected:
  // Called when a size changed; the shape is rebuilt on the next sync.
  void ShapeChanged() { shapeDirty_ = true; }
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCollisionShape> shape_;
  Rigidbody* rigidbody_ = nullptr;
  Vector3 shapeScale_{0, 0, 0};
  Vector3 center_{0, 0, 0};
  // The pose last given to or taken from a simulated body: a different one means the game moved it.
  Vector3 syncedCentre_{0, 0, 0};
  Quaternion syncedRotation_{1, 0, 0, 0};
  // The transform's world version the world last took the pose at; poseSynced_ is false until then
  // and after the centre moves.
  std::uint32_t syncedVersion_ = 0;
  bool poseSynced_ = false;
  // The world's bounds of the body lag its pose until the next PhysicsWorld::SyncTransforms.
  bool boundsStale_ = false;
  std::uint64_t joinOrder_ = 0;  // set by the world as the collider joins it
  bool inWorld_ = false;         // between the world's Add and Remove
  bool isTrigger_ = false;
  bool shapeDirty_ = true;
  bool simulated_ = false;
};

}  // namespace engine

#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

// A shape in the client's collision world, placed by its object's transform and put on its
// object's layer. Disabled colliders (or inactive objects) are out of the world.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger) { isTrigger_ = trigger; }
  Vector3 center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }
  // Moving colliders (characters) make trigger contacts; two resting colliders never do.
  virtual bool movesByItself() const { return false; }
  // The world-space centre of the shape.
  Vector3 worldCenter() const;
  // The point of the shape nearest to position (position itself when inside).
  Vector3 ClosestPoint(Vector3 position) const;

  void OnEnable() override;
  void OnDisable() override;

  // The world's side: the shape as its sizes and the object's scale now say.
  btCollisionObject& collisionObject() const { return *object_; }
  void SyncToWorld();

 protected:
  // Called when a size changed; the shape is rebuilt on the next sync.
  void ShapeChanged() { shapeDirty_ = true; }
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

 private:
  std::unique_ptr<btCollisionObject> object_;
  std::unique_ptr<btCollisionShape> shape_;
  Vector3 shapeScale_{0, 0, 0};
  Vector3 center_{0, 0, 0};
  bool isTrigger_ = false;
  bool shapeDirty_ = true;
};

}  // namespace engine

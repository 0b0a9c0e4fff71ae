#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : object_(std::make_unique<btCollisionObject>()) { object_->setUserPointer(this); }

Collider::~Collider() = default;

Vector3 Collider::worldCenter() const { return transform().TransformPoint(center_); }

void Collider::SyncToWorld() {
  const Vector3 scale = transform().lossyScale();
  if (shapeDirty_ || scale != shapeScale_) {
    auto shape = MakeShape(scale);
    object_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    shapeScale_ = scale;
    shapeDirty_ = false;
  }
  const Vector3 c = worldCenter();
  const Quaternion r = transform().rotation();
  object_->setWorldTransform(btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(c.x, c.y, c.z)));
}

Vector3 Collider::ClosestPoint(Vector3 position) const { return PhysicsWorld::Get().ClosestPoint(*this, position); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine

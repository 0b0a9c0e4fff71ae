/*
 * Keeps a Bullet body and its object's transform in step, in both directions. SyncToWorld pushes
 * shape and pose to the body when something changed, and TakePoseFromBody pulls the pose back
 * after a simulated step. Both note the pose and transform version they leave behind, which is how
 * a later sync tells a move made by the game from one made by the simulation.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Transforms read back through parents lose a little precision: below this the pose is unchanged.
constexpr float kPoseTolerance = 1e-5f;

// A quaternion and its negative are the same rotation, so the dot product is compared by
// magnitude: -1 matches as well as 1.
bool SamePose(Vector3 a, Vector3 b, Quaternion qa, Quaternion qb) {
  return glm::length(a - b) <= kPoseTolerance && std::fabs(std::fabs(glm::dot(qa, qb)) - 1) <= kPoseTolerance;
}

}  // namespace

Collider::Collider()
    : body_(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr))) {
  // The way back from a Bullet object to its collider, which the queries in PhysicsWorld depend
  // on.
  body_->setUserPointer(this);
}

Collider::~Collider() = default;

btCollisionObject& Collider::collisionObject() const { return *body_; }

Vector3 Collider::worldCenter() const { return transform().TransformPoint(center_); }

void Collider::set_isTrigger(bool trigger) {
  isTrigger_ = trigger;
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body_->setCollisionFlags(flags);
}

void Collider::set_center(Vector3 center) {
  center_ = center;
  // Moving the centre leaves the transform's version alone, so without this SyncToWorld would
  // return early.
  poseSynced_ = false;
}

void Collider::SyncToWorld() {
  const std::uint32_t version = transform().worldVersion();
  if (poseSynced_ && !shapeDirty_ && version == syncedVersion_) return;
  const Vector3 scale = transform().lossyScale();
  if (shapeDirty_ || scale != shapeScale_) {
    auto shape = MakeShape(scale);
    // Pairs the world keeps still point at the old shape.
    if (body_->getBroadphaseHandle()) PhysicsWorld::Get().ForgetPairs(*body_);
    // The body takes the new shape before shape_ is replaced, because that assignment frees the
    // old one.
    body_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    shapeScale_ = scale;
    shapeDirty_ = false;
    if (simulated_ && rigidbody_) rigidbody_->ConfigureBody(*body_);
  }
  syncedVersion_ = version;
  poseSynced_ = true;
  boundsStale_ = true;
  const Vector3 c = worldCenter();
  const Quaternion r = transform().rotation();
  if (simulated_ && SamePose(c, syncedCentre_, r, syncedRotation_)) return;  // the world owns the pose
  const btTransform pose(btQuaternion(r.x, r.y, r.z, r.w), btVector3(c.x, c.y, c.z));
  body_->setWorldTransform(pose);
  body_->setInterpolationWorldTransform(pose);
  // A sleeping body would otherwise stay asleep at its new place.
  if (simulated_) body_->activate(true);
  syncedCentre_ = c;
  syncedRotation_ = r;
}

void Collider::TakePoseFromBody() {
  const btTransform& pose = body_->getWorldTransform();
  const btQuaternion q = pose.getRotation();
  const btVector3& o = pose.getOrigin();
  const Quaternion r(q.w(), q.x(), q.y(), q.z());
  // Rotation goes first: the offset from the object's origin to the shape's centre turns with it.
  transform().set_rotation(r);
  const Vector3 offset = transform().TransformPoint(center_) - transform().position();
  transform().set_position(Vector3(o.x(), o.y(), o.z()) - offset);
  syncedCentre_ = worldCenter();
  syncedRotation_ = transform().rotation();
  // Setting the transform raised its version; noting it here lets the next sync see nothing to do.
  syncedVersion_ = transform().worldVersion();
}

Vector3 Collider::ClosestPoint(Vector3 position) const { return PhysicsWorld::Get().ClosestPoint(*this, position); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine

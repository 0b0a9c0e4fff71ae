/*
 * Ties a rigid body to one collider of its object and passes mass, velocity, force and axis locks
 * on to that collider's Bullet body. The link is held on both sides, in collider_ here and
 * rigidbody_ there, and Readd follows a change of it so the world takes it up. While
 * simulatedBody() finds a body, Bullet holds the current velocities; otherwise velocity_ and
 * angularVelocity_ do. They are therefore copied out before a body stops being simulated, and
 * JoinBody writes them back.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {
namespace {

// Bullet treats mass 0 as a static body, so set_mass(0) gives 0.0001 instead.
constexpr float kMinimumMass = 1e-4f;

btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

// 1 where the axis moves, 0 where the flag freezes it.
btVector3 Factors(int constraints, int x, int y, int z) {
  return btVector3((constraints & x) ? 0 : 1, (constraints & y) ? 0 : 1, (constraints & z) ? 0 : 1);
}

}  // namespace

Rigidbody::~Rigidbody() { Unlink(); }

void Rigidbody::set_mass(float mass) {
  mass_ = std::max(kMinimumMass, mass);
  if (btRigidBody* body = simulatedBody()) ConfigureBody(*body);
}

void Rigidbody::set_isKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  // Read both velocities before Readd: they come from the live body only while it is simulated.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  isKinematic_ = kinematic;
  if (Collider* c = collider_.get()) PhysicsWorld::Get().Readd(*c);
}

void Rigidbody::set_constraints(int constraints) {
  constraints_ = constraints;
  if (btRigidBody* body = simulatedBody()) ApplyAxisLocks(*body);
}

Vector3 Rigidbody::velocity() const {
  if (const btRigidBody* body = simulatedBody()) return FromBt(body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::set_velocity(Vector3 velocity) {
  velocity_ = velocity;
  if (btRigidBody* body = simulatedBody()) {
    // Locked axes get 0 here, while velocity_ keeps the full vector.
    body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
    // Bullet lets resting bodies sleep; without waking it, the body would ignore the new velocity.
    body->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (const btRigidBody* body = simulatedBody()) return FromBt(body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  if (btRigidBody* body = simulatedBody()) {
    body->setAngularVelocity(ToBt(velocity) * body->getAngularFactor());
    body->activate(true);
  }
}

void Rigidbody::AddForce(Vector3 force) {
  // Without a simulated body the force is dropped, not stored for later.
  if (btRigidBody* body = simulatedBody()) {
    body->applyCentralForce(ToBt(force));
    body->activate(true);
  }
}

void Rigidbody::OnEnable() {
  std::vector<Collider*> colliders;
  gameObject().GetComponents(colliders);
  auto solid = std::find_if(colliders.begin(), colliders.end(), [](Collider* c) { return !c->isTrigger(); });
  if (solid != colliders.end()) Link(**solid);
  else if (!colliders.empty()) Link(*colliders.front());
}

void Rigidbody::OnDisable() { Unlink(); }

btRigidBody* Rigidbody::simulatedBody() const {
  Collider* c = collider_.get();
  return c && c->simulated() ? &c->body() : nullptr;
}

void Rigidbody::Link(Collider& collider) {
  if (collider_.get() == &collider) return;
  Unlink();
  collider_ = Ref<Collider>(collider);
  collider.rigidbody_ = this;
  PhysicsWorld::Get().Readd(collider);
}

void Rigidbody::Unlink() {
  Collider* c = collider_.get();
  // The collider may since have been linked to another Rigidbody, whose link and velocities must
  // stay untouched.
  if (c && c->rigidbody_ == this) {
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    c->rigidbody_ = nullptr;
  } else {
    c = nullptr;
  }
  collider_ = Ref<Collider>();
  // Readd comes last, so the world sees the collider with no rigid body.
  if (c) PhysicsWorld::Get().Readd(*c);
}

void Rigidbody::ConfigureBody(btRigidBody& body) {
  btVector3 inertia(0, 0, 0);
  if (btCollisionShape* shape = body.getCollisionShape()) shape->calculateLocalInertia(mass_, inertia);
  body.setMassProps(mass_, inertia);
  // Bullet caches the world-space inertia, which setMassProps alone leaves stale.
  body.updateInertiaTensor();
  ApplyAxisLocks(body);
  body.activate(true);
}

void Rigidbody::JoinBody(btRigidBody& body) {
  ConfigureBody(body);
  // ConfigureBody must run first, since it sets the factors used here.
  body.setLinearVelocity(ToBt(velocity_) * body.getLinearFactor());
  body.setAngularVelocity(ToBt(angularVelocity_) * body.getAngularFactor());
}

void Rigidbody::ApplyAxisLocks(btRigidBody& body) const {
  using RC = RigidbodyConstraints;
  // With FreezePositionX | FreezeRotationY, linear is (0, 1, 1) and angular is (1, 0, 1).
  const btVector3 linear = Factors(constraints_, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ);
  const btVector3 angular = Factors(constraints_, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ);
  body.setLinearFactor(linear);
  body.setAngularFactor(angular);
  // Bullet's factors only scale later changes, so existing speed on a locked axis is cleared by
  // hand.
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(body.getAngularVelocity() * angular);
}

}  // namespace engine

#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class btRigidBody;

namespace engine {

class Collider;

// Moves its object physically: gravity, forces and contacts with other colliders. It drives the
// first collider on its own object (a solid one before a trigger); without one it does nothing.
// A kinematic body follows its transform and pushes the bodies it meets.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float mass);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool use) { useGravity_ = use; }
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool kinematic);
  // RigidbodyConstraints flags; a frozen axis also loses its velocity at once.
  int constraints() const { return constraints_; }
  void set_constraints(int constraints);

  Vector3 velocity() const;
  void set_velocity(Vector3 velocity);
  Vector3 angularVelocity() const;  // radians per second
  void set_angularVelocity(Vector3 velocity);
  // A force in newtons, applied over the next fixed step.
  void AddForce(Vector3 force);

  Collider* attachedCollider() const { return collider_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  // The body when the world simulates it (dynamic, in the world), else none.
  btRigidBody* simulatedBody() const;
  void Link(Collider& collider);
  void Unlink();
  // Mass, inertia and axis locks onto the body (again after its shape changed).
  void ConfigureBody(btRigidBody& body);
  // ConfigureBody and the remembered velocities, for a body joining the world.
  void JoinBody(btRigidBody& body);
  void ApplyAxisLocks(btRigidBody& body) const;

  Ref<Collider> collider_;
  float mass_ = 1;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = 0;
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btConstraintSolver;
class btCollisionObject;
class btCollisionShape;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;

namespace engine {

class Collider;
class Context;
class Rigidbody;

// The client's collision world. Transforms reach it after each fixed step and after every Update
// (and on Physics::SyncTransforms), each collider only when its transform or shape changed. Each fixed step moves the rigid bodies, then reports new
// contacts (OnCollisionEnter) and triggers.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Context& context);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  static PhysicsWorld& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // While a batch is open, colliders added (and not yet linked to a rigid body) wait, and join the
  // world together when the last batch closes, each with the shape, pose and rigid body it has by
  // then: a level's walls go in once at their places, not first at their object's origin and then
  // moved. Queries meanwhile do not see them.
  void BeginStaticBatch() { ++batchDepth_; }
  void EndStaticBatch();
  class StaticBatch {
   public:
    explicit StaticBatch(PhysicsWorld& world) : world_(world) { world_.BeginStaticBatch(); }
    ~StaticBatch() { world_.EndStaticBatch(); }
    StaticBatch(const StaticBatch&) = delete;
    StaticBatch& operator=(const StaticBatch&) = delete;

   private:
    PhysicsWorld& world_;
  };
  // Takes the collider out and puts it back when it is in, so a rigid body change takes hold.
  void Readd(Collider& collider);
  // Drops the contact pairs cached for the object (its shape is about to change).
  void ForgetPairs(btCollisionObject& object);
  void SyncTransforms();

  struct Filter {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const Collider* ignore = nullptr;
    bool onlyMovers = false;  // only colliders that move by themselves
  };
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RayAll(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter);
  // Every collider the shape, swept from origin along direction, touches; nearest first.
  std::vector<RaycastHit> SweepAll(const btCollisionShape& shape, Vector3 origin, Quaternion rotation,
                                   Vector3 direction, float maxDistance, const Filter& filter);
  // Colliders overlapping the shape at the pose, in the order they joined the world.
  std::vector<Collider*> Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation,
                                 const Filter& filter);
  // The same into found, which is cleared first and keeps its storage.
  void Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation, const Filter& filter,
               std::vector<Collider*>& found);

  // The point of the collider's shape nearest to position; position itself when inside.
  Vector3 ClosestPoint(const Collider& collider, Vector3 position);

  bool queriesHitTriggers = true;
  Vector3 gravity{0, -9.81f, 0};

 private:
  struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
  };
  void LinkWaitingRigidbody(Collider& collider, Rigidbody* rb);
  // Puts the collider's body into Bullet's world as static, kinematic or simulated.
  void Insert(Collider& collider);
  bool Accepts(const btCollisionObject& object, const Filter& filter) const;
  // The colliders whose shapes touch object's, each once, in the order Bullet reports them.
  std::vector<Collider*> TouchingColliders(btCollisionObject& object, const Filter& filter);
  void TouchingColliders(btCollisionObject& object, const Filter& filter, std::vector<Collider*>& found);
  struct Contact {
    Pair pair;
    Vector3 point;
    Vector3 normal;  // on b, pointing towards a
    Vector3 velocityA;
    Vector3 velocityB;
  };
  using PairKey = std::pair<std::int64_t, std::int64_t>;
  static PairKey KeyOf(const Collider& a, const Collider& b);
  void FixedStep();
  void Simulate();
  void FindCollisions();
  void FindTriggers();
  static void Deliver(Collider& to, Collider& other, int kind);
  static void DeliverCollision(Collider& to, Collider& other, Vector3 point, Vector3 normal, Vector3 relativeVelocity);

  Context& context_;
  std::uint64_t fixedHook_ = 0;
  std::uint64_t updateHook_ = 0;
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Ref<Collider>> colliders_;
  // Numbers colliders as they join, so a query can give the joining order without walking them all.
  std::uint64_t joined_ = 0;
  std::vector<Ref<Collider>> simulated_;
  int batchDepth_ = 0;
  std::vector<Ref<Collider>> waiting_;  // added during a batch, not yet in Bullet's world
  // Velocities of the simulated bodies before the step: contacts report the speed they met at.
  std::vector<std::pair<const btCollisionObject*, Vector3>> velocitiesBefore_;
  std::map<PairKey, Pair> touching_;
  std::map<PairKey, Pair> contacts_;
};

}  // namespace engine

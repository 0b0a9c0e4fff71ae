/*
 * Owns the Bullet world and runs it within the game's frame phases. Colliders join through Add and
 * leave through Remove. Each fixed step pushes transforms to Bullet, simulates the dynamic bodies,
 * reads their poses back and then reports collisions and trigger contacts to components. Contacts
 * are compared with those of the step before to tell new ones from old. Ray, sweep and overlap
 * queries share one filter, Accepts, and read the poses of the last sync. Callbacks may destroy
 * objects, so the lists hold Refs that are checked before use.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <unordered_map>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

enum DeliveryKind { kEnter, kStay, kExit };

btVector3 Bt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
Vector3 V(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Bullet's quaternion constructor takes w last, while the engine's takes it first.
btTransform Pose(Vector3 p, Quaternion r) { return btTransform(btQuaternion(r.x, r.y, r.z, r.w), Bt(p)); }

// Null for an object that never got a user pointer, such as the probes made by Overlap and
// ClosestPoint.
Collider* Of(const btCollisionObject* o) { return static_cast<Collider*>(o->getUserPointer()); }

}  // namespace

// The Bullet world keeps raw pointers to the four parts made before it, so they must outlive it.
PhysicsWorld::PhysicsWorld(Context& context)
    : context_(context),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  // Resting bodies keep their bounds until their pose or shape changes (SyncTransforms).
  world_->setForceUpdateAllAabbs(false);
  fixedHook_ = context_.AddPhaseHook(FramePhase::FixedStep, [this] { FixedStep(); });
  // FixedStep syncs by itself; this hook also refreshes poses for queries in a frame without a
  // fixed step.
  updateHook_ = context_.AddPhaseHook(FramePhase::Update, [this] { SyncTransforms(); });
}

PhysicsWorld::~PhysicsWorld() {
  context_.RemovePhaseHook(fixedHook_);
  context_.RemovePhaseHook(updateHook_);
  // The bodies belong to their colliders, which may live on, so they are detached before the
  // broadphase they point into goes away.
  for (const auto& r : colliders_) {
    if (Collider* c = r.get()) world_->removeRigidBody(&c->body());
  }
}

PhysicsWorld& PhysicsWorld::Get() { return ClientStatic<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.inWorld_) return;
  collider.inWorld_ = true;
  collider.simulated_ = false;
  collider.poseSynced_ = false;
  // Grows with every join, so a collider that leaves and comes back moves to the end of the
  // overlap order.
  collider.joinOrder_ = ++joined_;
  colliders_.emplace_back(collider);
  // During a batch a collider with no linked rigid body is only listed; Bullet gets it when the
  // outermost batch ends. One already linked goes in at once.
  if (batchDepth_ > 0 && !collider.rigidbody_) {
    waiting_.emplace_back(collider);
    return;
  }
  LinkWaitingRigidbody(collider, collider.gameObject().GetComponent<Rigidbody>());
  Insert(collider);
}

// A rigid body that came first waits for its collider.
void PhysicsWorld::LinkWaitingRigidbody(Collider& collider, Rigidbody* rb) {
  // Links only when both sides are free. A rigid body takes a single collider, so on an object
  // with several the first to get here has it and the others stay static.
  if (collider.rigidbody_ || !rb || !rb->enabled() || rb->collider_) return;
  rb->collider_ = Ref<Collider>(collider);
  collider.rigidbody_ = rb;
}

void PhysicsWorld::Insert(Collider& collider) {
  // Makes the shape if there is none yet; the convexity test below and addRigidBody both need it.
  collider.SyncToWorld();
  btRigidBody& body = collider.body();
  Rigidbody* rb = collider.rigidbody_;
  bool dynamic = rb && !rb->isKinematic();
  // A concave shape that is not a compound takes the static branch below, with mass 0, and is
  // never marked as simulated.
  if (dynamic && !collider.shape()->isConvex() && !collider.shape()->isCompound()) {
    Log::Error("Rigidbody \"" + collider.gameObject().name() + "\": a mesh collider cannot move, kept in place");
    dynamic = false;
  }
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rb && rb->isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  if (dynamic) {
    rb->JoinBody(body);
  } else {
    // Mass 0 makes the body immovable for Bullet. Velocities are cleared so that none survive from
    // a time when the body was dynamic.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  // Bullet takes the bounds from the pose just synced.
  world_->addRigidBody(&body);
  collider.boundsStale_ = false;
  // Kinematic bodies may not fall asleep, dynamic ones start awake and static ones asleep, which
  // spares them the bounds update of awake bodies. The state is forced because the plain setter
  // cannot leave DISABLE_DEACTIVATION, as a body that stops being kinematic must.
  body.forceActivationState(rb && rb->isKinematic() ? DISABLE_DEACTIVATION : dynamic ? ACTIVE_TAG : ISLAND_SLEEPING);
  // Stays false for a kinematic body: it follows its transform, and its pose is not read back
  // after a step.
  collider.simulated_ = dynamic;
  if (dynamic) simulated_.emplace_back(collider);
}

void PhysicsWorld::EndStaticBatch() {
  // Batches nest: at depth 2 the first call lowers it to 1 and returns, and the second reaches 0
  // and inserts. A call with no open batch does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::vector<Ref<Collider>> waiting = std::move(waiting_);
  waiting_.clear();
  // A level's walls share one object: its rigid body, if any, is looked up once, not per wall.
  std::unordered_map<const GameObject*, Rigidbody*> bodies;
  for (const Ref<Collider>& r : waiting) {
    Collider* c = r.get();
    if (!c) continue;
    // An object without a rigid body is remembered too, as null, so fresh is true only for the
    // first of its colliders.
    const auto [at, fresh] = bodies.try_emplace(&c->gameObject(), nullptr);
    if (fresh) at->second = c->gameObject().GetComponent<Rigidbody>();
    LinkWaitingRigidbody(*c, at->second);
    Insert(*c);
  }
}

void PhysicsWorld::Remove(Collider& collider) {
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](const Ref<Collider>& r) { return r.get() == &collider; });
  // A collider being destroyed reads as gone through its Ref: find it by address then.
  if (it == colliders_.end()) {
    it = std::find_if(colliders_.begin(), colliders_.end(), [](const Ref<Collider>& r) { return !r; });
  }
  world_->removeRigidBody(&collider.body());
  if (it != colliders_.end()) colliders_.erase(it);
  collider.inWorld_ = false;
  collider.simulated_ = false;
  // Dead entries are swept out along with this collider, so neither list gathers them.
  std::erase_if(simulated_, [&](const Ref<Collider>& r) { return !r || r.get() == &collider; });
  std::erase_if(waiting_, [&](const Ref<Collider>& r) { return !r || r.get() == &collider; });
}

// Works out afresh whether the body is static, kinematic or dynamic. Remove keeps the link to the
// rigid body, so Add finds it again and does not put the collider on the waiting list.
void PhysicsWorld::Readd(Collider& collider) {
  if (!collider.inWorld_) return;
  Remove(collider);
  Add(collider);
}

// Throws away the collision algorithms cached for the object's pairs but keeps the pairs, so
// Bullet builds new ones for the new shape. An object without a broadphase handle is in no pair.
void PhysicsWorld::ForgetPairs(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  }
}

void PhysicsWorld::SyncTransforms() {
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c) continue;
    c->SyncToWorld();
    // Bounds are recomputed just for bodies whose shape or pose was synced since the last time,
    // which keeps a large resting level cheap.
    if (c->boundsStale_) {
      world_->updateSingleAabb(&c->body());
      c->boundsStale_ = false;
    }
  }
  // The awake bodies', which a step moved.
  world_->updateAabbs();
}

bool PhysicsWorld::Accepts(const btCollisionObject& object, const Filter& filter) const {
  const Collider* c = Of(&object);
  // A collider can still be in Bullet's world while its object is being destroyed or switched off,
  // so both are checked here.
  if (!c || c == filter.ignore || !c->alive() || !c->isActiveAndEnabled()) return false;
  if (filter.onlyMovers && !c->movesByItself()) return false;
  const int layer = c->gameObject().layer();
  // Shifting by a number outside 0 to 31 would be undefined, so such a layer matches no mask.
  // Layer 8, for example, needs bit 0x100.
  if (layer < 0 || layer > 31 || !(filter.layerMask & (1u << layer))) return false;
  if (c->isTrigger()) {
    const bool hit = filter.triggers == QueryTriggerInteraction::Collide ||
                     (filter.triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    if (!hit) return false;
  }
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RayAll(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter) {
  std::vector<RaycastHit> hits;
  const float len = glm::length(direction);
  // Written as a negation so that a NaN distance is turned away along with zero and negative ones.
  if (len < 1e-9f || !(maxDistance > 0)) return hits;
  const Vector3 dir = direction / len;
  // The default of 1e30 would overflow a float once squared, so the ray gets a finite end that
  // still keeps some precision.
  const float reach = std::min(maxDistance, 1e6f);
  const Vector3 to = origin + dir * reach;
  struct All : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* self;
    const Filter* filter;
    std::vector<std::pair<const btCollisionObject*, std::pair<float, btVector3>>> found;
    // Replaces Bullet's own group and mask test, so rejected colliders cost no shape test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return self->Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject), *filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      // Bullet may give the normal in the object's own space; the body's rotation then brings it
      // to world space.
      const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      found.push_back({r.m_collisionObject, {r.m_hitFraction, n}});
      return m_closestHitFraction;  // keep looking: every hit counts
    }
  } cb;
  cb.self = this;
  cb.filter = &filter;
  world_->rayTest(Bt(origin), Bt(to), cb);
  // A mesh reports each triangle it crosses: keep the nearest per collider.
  std::sort(cb.found.begin(), cb.found.end(), [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
  for (const auto& [object, fn] : cb.found) {
    Collider* c = Of(object);
    // Hits are taken nearest first, so a collider already in the list is there with its closest
    // hit.
    if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; })) continue;
    RaycastHit h;
    // Bullet reports a fraction of the ray: 0.25 with a reach of 8 is a distance of 2.
    h.distance = fn.first * reach;
    h.point = origin + dir * h.distance;
    h.normal = glm::normalize(V(fn.second));
    h.collider = c;
    hits.push_back(h);
  }
  return hits;
}

std::vector<RaycastHit> PhysicsWorld::SweepAll(const btCollisionShape& shape, Vector3 origin, Quaternion rotation,
                                               Vector3 direction, float maxDistance, const Filter& filter) {
  std::vector<RaycastHit> hits;
  const float len = glm::length(direction);
  // Bullet sweeps convex shapes only, and the cast to btConvexShape below relies on this check.
  if (len < 1e-9f || !(maxDistance > 0) || !shape.isConvex()) return hits;
  const Vector3 dir = direction / len;
  const float reach = std::min(maxDistance, 1e6f);
  struct All : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* self;
    const Filter* filter;
    std::vector<std::pair<const btCollisionObject*, std::pair<float, std::pair<btVector3, btVector3>>>> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return self->Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject), *filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      found.push_back({r.m_hitCollisionObject, {r.m_hitFraction, {r.m_hitPointLocal, n}}});
      // Leaving the limit as it is stops Bullet from discarding hits farther away than this one.
      return m_closestHitFraction;
    }
  } cb;
  cb.self = this;
  cb.filter = &filter;
  world_->convexSweepTest(static_cast<const btConvexShape*>(&shape), Pose(origin, rotation),
                          Pose(origin + dir * reach, rotation), cb);
  std::sort(cb.found.begin(), cb.found.end(), [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
  for (const auto& [object, fpn] : cb.found) {
    Collider* c = Of(object);
    if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; })) continue;
    RaycastHit h;
    h.distance = fpn.first * reach;
    h.point = V(fpn.second.first);
    h.normal = glm::normalize(V(fpn.second.second));
    h.collider = c;
    hits.push_back(h);
  }
  return hits;
}

std::vector<Collider*> PhysicsWorld::TouchingColliders(btCollisionObject& object, const Filter& filter) {
  std::vector<Collider*> found;
  TouchingColliders(object, filter, found);
  return found;
}

void PhysicsWorld::TouchingColliders(btCollisionObject& object, const Filter& filter, std::vector<Collider*>& found) {
  struct Touching : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* self;
    const Filter* filter;
    const btCollisionObject* me;
    std::vector<Collider*>* found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return self->Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject), *filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      // Bullet also reports points where a small gap remains; those do not count as touching.
      if (cp.getDistance() > 0) return 0;
      // The object under test can arrive as either side of the pair, so the other one is found by
      // comparison.
      const btCollisionObject* other = a->getCollisionObject() == me ? b->getCollisionObject() : a->getCollisionObject();
      // A pair can have several contact points, yet its collider is listed once.
      if (Collider* c = Of(other); c && std::find(found->begin(), found->end(), c) == found->end()) found->push_back(c);
      return 0;
    }
  } cb;
  found.clear();
  cb.self = this;
  cb.filter = &filter;
  cb.me = &object;
  cb.found = &found;
  world_->contactTest(&object, cb);
}

std::vector<Collider*> PhysicsWorld::Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation,
                                             const Filter& filter) {
  std::vector<Collider*> found;
  Overlap(shape, position, rotation, filter, found);
  return found;
}

void PhysicsWorld::Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation, const Filter& filter,
                           std::vector<Collider*>& found) {
  // The probe never joins the world: contactTest needs just its shape and pose. The const_cast is
  // there because Bullet's setter takes a non-const shape.
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(Pose(position, rotation));
  TouchingColliders(probe, filter, found);
  // The order colliders joined the world: stable from run to run.
  std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->joinOrder_ < b->joinOrder_; });
}

Vector3 PhysicsWorld::ClosestPoint(const Collider& collider, Vector3 position) {
  // Unlike the ray, sweep and overlap queries, this one syncs first, so it sees moves made a
  // moment ago.
  SyncTransforms();
  // A sphere of radius 0 stands in for the point, since Bullet measures distance between shapes.
  btSphereShape point(0.0f);
  btCollisionObject probe;
  probe.setCollisionShape(&point);
  probe.setWorldTransform(Pose(position, Quaternion()));
  struct Nearest : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    btScalar best = BT_LARGE_FLOAT;
    btVector3 at;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() < best) {
        best = cp.getDistance();
        // Takes the contact position on the collider's surface, which is the side that is not the
        // probe.
        at = a->getCollisionObject() == probe ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
      }
      return 0;
    }
  } cb;
  cb.probe = &probe;
  // By default only pairs in contact are reported; the large threshold lets separated ones through
  // with their distance.
  cb.m_closestDistanceThreshold = BT_LARGE_FLOAT;
  world_->contactPairTest(&probe, const_cast<btCollisionObject*>(&collider.collisionObject()), cb);
  // Returns the given position when it touches or lies inside the shape, and also when Bullet
  // reported nothing.
  if (cb.best == BT_LARGE_FLOAT || cb.best <= 0) return position;
  return V(cb.at);
}

// The order matters: collisions are read from the contact manifolds the simulation leaves behind,
// and triggers are tested against the poses it produced.
void PhysicsWorld::FixedStep() {
  SyncTransforms();
  Simulate();
  FindCollisions();
  FindTriggers();
}

PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
  // Ids are sorted, so 7 with 3 and 3 with 7 both give the key (3, 7), whichever side Bullet lists
  // first.
  return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

void PhysicsWorld::Simulate() {
  std::erase_if(simulated_, [](const Ref<Collider>& r) { return !r; });
  velocitiesBefore_.clear();
  if (simulated_.empty()) return;
  world_->setGravity(Bt(gravity));
  for (const auto& r : simulated_) {
    Collider* c = r.get();
    btRigidBody& body = c->body();
    const bool falls = c->attachedRigidbody() && c->attachedRigidbody()->useGravity();
    // Set again on every step, so a change of useGravity or of the world's gravity acts at the
    // next one.
    body.setGravity(falls ? Bt(gravity) : btVector3(0, 0, 0));
    // Resolving a contact changes velocities, so the ones from before the step are kept for the
    // collision reports.
    velocitiesBefore_.emplace_back(&body, V(body.getLinearVelocity()));
  }
  const float dt = Time::fixedDeltaTime();
  // With 0 substeps Bullet advances by exactly dt in one go instead of dividing the time by its
  // own clock.
  world_->stepSimulation(dt, 0, dt);
  for (const auto& r : simulated_) {
    if (Collider* c = r.get()) c->TakePoseFromBody();
  }
}

void PhysicsWorld::FindCollisions() {
  // A body missing from the list was not simulated in this step and counts as standing still.
  auto before = [this](const btCollisionObject* o) {
    for (const auto& [object, v] : velocitiesBefore_) {
      if (object == o) return v;
    }
    return Vector3(0);
  };
  std::map<PairKey, Pair> now;
  std::vector<Contact> entered;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    Collider* a = Of(m->getBody0());
    Collider* b = Of(m->getBody1());
    // Triggers are left to FindTriggers, and a pair needs at least one simulated side to be a
    // collision.
    if (!a || !b || a->isTrigger() || b->isTrigger() || !(a->simulated() || b->simulated())) continue;
    const PairKey key = KeyOf(*a, *b);
    // The same pair can turn up under a second manifold; counting it once keeps its report single.
    if (now.count(key)) continue;
    if (contacts_.count(key)) {
      now.emplace(key, Pair{Ref<Collider>(a), Ref<Collider>(b)});
      continue;
    }
    // A new pair counts once the shapes really touch; it stays while the manifold keeps points.
    int deepest = -1;
    // Picks the most negative distance among the touching points: of 0.01, -0.01 and -0.03 the
    // last one wins, and 0.01 alone leaves deepest at -1.
    for (int p = 0; p < m->getNumContacts(); ++p) {
      if (m->getContactPoint(p).getDistance() <= 0 &&
          (deepest < 0 || m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance())) {
        deepest = p;
      }
    }
    if (deepest < 0) continue;
    const btManifoldPoint& point = m->getContactPoint(deepest);
    now.emplace(key, Pair{Ref<Collider>(a), Ref<Collider>(b)});
    // Everything a report needs is copied here, because callbacks may remove bodies and with them
    // the manifold.
    entered.push_back(Contact{Pair{Ref<Collider>(a), Ref<Collider>(b)},
                              V((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                              V(point.m_normalWorldOnB), before(m->getBody0()), before(m->getBody1())});
  }
  // Pairs that came apart simply drop out. No exit is reported for collisions, and meeting again
  // counts as new.
  contacts_ = std::move(now);
  for (const Contact& c : entered) {
    // Bullet's normal points from B towards A, so A gets it unchanged and B gets it reversed. With
    // A moving at 3 and B at -1 along an axis, A is told -4 and B is told 4.
    if (Collider* a = c.pair.a.get(); a && c.pair.b) DeliverCollision(*a, *c.pair.b, c.point, c.normal, c.velocityB - c.velocityA);
    if (Collider* b = c.pair.b.get(); b && c.pair.a) DeliverCollision(*b, *c.pair.a, c.point, -c.normal, c.velocityA - c.velocityB);
  }
}

void PhysicsWorld::DeliverCollision(Collider& to, Collider& other, Vector3 point, Vector3 normal,
                                    Vector3 relativeVelocity) {
  // A callback may add or destroy components, so the receivers are gathered as Refs before the
  // first call instead of walking the live list.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : to.gameObject().components()) receivers.emplace_back(c.get());
  Ref<Collider> keep(other);
  for (const auto& r : receivers) {
    Component* c = r.get();
    // Once the other collider is destroyed the remaining receivers are skipped, as the Collision
    // would point at nothing.
    if (!c || !keep) continue;
    Collision collision{&other, &other.gameObject(), point, normal, relativeVelocity};
    c->OnCollisionEnter(collision);
  }
}

// Guards against changes made by callbacks as DeliverCollision does. If the other collider no
// longer exists, even its exit goes unreported.
void PhysicsWorld::Deliver(Collider& to, Collider& other, int kind) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : to.gameObject().components()) receivers.emplace_back(c.get());
  Ref<Collider> keep(other);
  for (const auto& r : receivers) {
    Component* c = r.get();
    if (!c || !keep) continue;
    switch (kind) {
      case kEnter: c->OnTriggerEnter(other); break;
      case kStay: c->OnTriggerStay(other); break;
      default: c->OnTriggerExit(other); break;
    }
  }
}

// Tests each trigger with a contact query instead of reading manifolds, so movers that are not
// simulated, such as a CharacterController, are found too.
void PhysicsWorld::FindTriggers() {
  std::map<std::pair<std::int64_t, std::int64_t>, Pair> now;
  Filter any;
  // Set explicitly so that triggers can meet each other whatever queriesHitTriggers says.
  any.triggers = QueryTriggerInteraction::Collide;
  for (const auto& r : colliders_) {
    Collider* trigger = r.get();
    if (!trigger || !trigger->isTrigger() || !trigger->isActiveAndEnabled()) continue;
    any.ignore = trigger;
    // Two colliders at rest never meet: one side must move by itself.
    any.onlyMovers = !trigger->movesByItself();
    for (Collider* other : TouchingColliders(trigger->collisionObject(), any)) {
      const auto ka = trigger->GetInstanceID();
      const auto kb = other->GetInstanceID();
      // Two triggers can find each other from both sides; the sorted key keeps one entry. Ids 12
      // and 5 give the key (5, 12), with 5 stored as the first collider.
      now.emplace(std::make_pair(std::min(ka, kb), std::max(ka, kb)), Pair{Ref<Collider>(ka < kb ? trigger : other),
                                                                              Ref<Collider>(ka < kb ? other : trigger)});
    }
  }
  std::vector<std::pair<Pair, int>> calls;
  // A pair known from the step before stays and an unknown one enters; one that is only in the old
  // set exits below. Disabling a collider therefore ends its contacts with an exit.
  for (auto& [key, pair] : now) calls.push_back({pair, touching_.count(key) ? kStay : kEnter});
  for (auto& [key, pair] : touching_) {
    if (!now.count(key)) calls.push_back({pair, kExit});
  }
  // Stored before any delivery, so callbacks run while the local list of calls is walked and not
  // the map.
  touching_ = std::move(now);
  for (auto& [pair, kind] : calls) {
    // Either side may be gone by the time its turn comes.
    if (Collider* a = pair.a.get(); a && pair.b) Deliver(*a, *pair.b, kind);
    if (Collider* b = pair.b.get(); b && pair.a) Deliver(*b, *pair.a, kind);
  }
}

}  // namespace engine

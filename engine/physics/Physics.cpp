/*
 * Answers static queries by turning plain arguments into a Bullet shape and a filter for the
 * current client's PhysicsWorld. The single-hit casts take the first entry of the all-hits
 * versions, which are sorted nearest first with one hit per collider, so they cost as much as the
 * full query. Casts and overlaps see the poses of the last sync; after moving an object, call
 * SyncTransforms before querying if the move must count.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "engine/Quat.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The filter's other fields keep their defaults, so no collider is ignored here.
PhysicsWorld::Filter MakeFilter(std::uint32_t mask, QueryTriggerInteraction triggers) {
  PhysicsWorld::Filter f;
  f.layerMask = mask;
  f.triggers = triggers;
  return f;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QTI triggers) {
  // On a miss hit is left untouched, so callers must look at the result before reading it.
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, QTI triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QTI triggers) {
  return PhysicsWorld::Get().RayAll(origin, direction, maxDistance, MakeFilter(layerMask, triggers));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QTI triggers) {
  auto hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               std::uint32_t layerMask, QTI triggers) {
  // A zero or negative radius becomes 0.0001, which keeps the shape from degenerating. The sphere
  // lives on the stack and is needed only during the call.
  btSphereShape sphere(std::max(1e-4f, radius));
  return PhysicsWorld::Get().SweepAll(sphere, origin, Quaternion(), direction, maxDistance,
                                      MakeFilter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, QTI triggers) {
  btSphereShape sphere(std::max(1e-4f, radius));
  return PhysicsWorld::Get().Overlap(sphere, center, Quaternion(), MakeFilter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           std::uint32_t layerMask, QTI triggers) {
  // Negative extents lose their sign and flat ones gain a little thickness: (-2, 0, 1) becomes (2,
  // 0.0001, 1).
  const Vector3 h = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
  btBoxShape box(btVector3(h.x, h.y, h.z));
  box.setMargin(0);
  return PhysicsWorld::Get().Overlap(box, center, orientation, MakeFilter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::uint32_t layerMask,
                                               QTI triggers) {
  const Vector3 axis = point1 - point0;
  const float length = glm::length(axis);
  const float r = std::max(1e-4f, radius);
  // Points this close give no usable axis, and dividing by their distance could be a division by
  // zero; the capsule is then a sphere.
  if (length < 1e-6f) return OverlapSphere(point0, r, layerMask, triggers);
  // Bullet's capsule lies along y.
  const Quaternion rotation = glm::rotation(Vector3(0, 1, 0), axis / length);
  // Bullet wants the distance between the cap centres, not the full length: points 2 apart with
  // radius 0.5 make a capsule 3 long.
  btCapsuleShape capsule(r, length);
  return PhysicsWorld::Get().Overlap(capsule, (point0 + point1) * 0.5f, rotation, MakeFilter(layerMask, triggers));
}

void Physics::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, std::uint32_t layerMask,
                            QTI triggers) {
  btSphereShape sphere(std::max(1e-4f, radius));
  PhysicsWorld::Get().Overlap(sphere, center, Quaternion(), MakeFilter(layerMask, triggers), results);
}

bool Physics::CheckSphere(Vector3 position, float radius, std::uint32_t layerMask, QTI triggers) {
  // Collects every overlapping collider first, so it is no cheaper than OverlapSphere.
  return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }
Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
// Read at the start of each simulated step, so a change acts from the next one.
void Physics::set_gravity(Vector3 g) { PhysicsWorld::Get().gravity = g; }

}  // namespace engine

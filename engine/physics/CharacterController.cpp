/*
 * Moves an upright capsule by sweeping it through the physics world instead of simulating it. Move
 * syncs the collider, then sweeps, advances and slides until the motion is spent or the passes run
 * out, and finally writes the position to the transform and syncs again. The grounded state and
 * velocity describe the latest Move and stay as they are between calls.
 */
#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Caps the passes of one Move; motion still left after the last one is dropped.
constexpr int kSlideIterations = 4;

}  // namespace

void CharacterController::set_radius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void CharacterController::set_height(float height) {
  height_ = std::max(0.0f, height);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(Vector3 scale) const {
  // btCapsuleShape takes the cylinder part only, so both caps come off: height 2 and radius 0.5 at
  // scale 1 leave 1.
  const float r = std::max(1e-4f, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z)));
  return std::make_unique<btCapsuleShape>(r, std::max(0.0f, height_ * std::fabs(scale.y) - 2 * r));
}

int CharacterController::Move(Vector3 motion) {
  PhysicsWorld& world = PhysicsWorld::Get();
  SyncToWorld();
  const Vector3 scale = transform().lossyScale();
  const float r = std::max(1e-4f, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z)));
  // Sweep a slightly thinner capsule so touching a wall does not count as a hit at distance zero.
  btCapsuleShape probe(std::max(1e-4f, r - skinWidth_), std::max(0.0f, height_ * std::fabs(scale.y) - 2 * r));
  PhysicsWorld::Filter filter;
  filter.layerMask = collisionMask_;
  filter.triggers = QueryTriggerInteraction::Ignore;
  filter.ignore = this;

  int flags = CollisionFlags::None;
  const Vector3 start = transform().position();
  Vector3 position = start;
  Vector3 remaining = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = glm::length(remaining);
    if (length < 1e-6f) break;
    const Vector3 centre = position + transform().TransformDirection(center());
    auto hits = world.SweepAll(probe, centre, Quaternion(), remaining, length, filter);
    if (hits.empty()) {
      position += remaining;
      break;
    }
    const RaycastHit& hit = hits.front();
    const Vector3 dir = remaining / length;
    // Stops skinWidth_ short of the surface: a hit at 0.5 with a skin of 0.02 travels 0.48.
    const float travel = std::max(0.0f, hit.distance - skinWidth_);
    position += dir * travel;
    if (hit.normal.y > 0.7f) flags |= CollisionFlags::Below;
    else if (hit.normal.y < -0.7f) flags |= CollisionFlags::Above;
    else flags |= CollisionFlags::Sides;
    // Slide: what is left of the motion, without its part into the surface.
    remaining = dir * (length - travel);
    // Against normal (-1, 0, 0), a remainder of (1, 0, 2) has dot -1 and becomes (0, 0, 2).
    remaining -= hit.normal * glm::dot(remaining, hit.normal);
  }
  transform().set_position(position);
  SyncToWorld();
  isGrounded_ = (flags & CollisionFlags::Below) != 0;
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (position - start) / dt : Vector3(0);
  return flags;
}

}  // namespace engine

/*
 * Corrects the own hero's position after each frame's movement. LateUpdate checks obstacles first
 * and walls second, each time pushing the hero out along Z and X, setting it on the floor and
 * sweeping the step for a wall it crossed. It then remembers where the hero ended up, and the next
 * frame measures its step from there and falls back to it when a step must be undone.
 */
#include "src/player/hero/PlayerColisions.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"

namespace player {

namespace {
// Triggers are zones, never obstacles: queries pass through them.
constexpr auto kSolidOnly = engine::QueryTriggerInteraction::Ignore;
constexpr float kCastPointHeight = 1.0f;
constexpr float kGroundSink = 0.05f;
constexpr float kMaxHeroHeight = 0.2f;
constexpr float kNavMeshReach = 1.0f;
}  // namespace

void PlayerColisions::Awake() { set_enabled(false); }

// Starting from the current place means the first LateUpdate sees no step from wherever the hero
// stood before being switched off.
void PlayerColisions::OnEnable() { RememberPositions(); }

void PlayerColisions::LateUpdate() {
  if (!IsOwnPlayerHero()) return;
  CheckObsticals(layerMask_, true);
  CheckObsticals(wallsLayermsk_, true);
  RememberPositions();
  engine::Transform& hero = transform();
  const engine::Vector3 position = hero.position();
  if (position.y > kMaxHeroHeight) hero.set_position(engine::Vector3(position.x, 0.0f, position.z));
}

// The order matters: the sweep runs from the remembered cast point to the already corrected one,
// so a step that the push-out has repaired is not undone. The result reports the push-out only,
// not a step taken back.
bool PlayerColisions::CheckObsticals(std::uint32_t mask, bool wallPass) {
  const bool pushedZ = PushOut(engine::Vector3(0.0f, 0.0f, 1.0f), mask);
  const bool pushedX = PushOut(engine::Vector3(1.0f, 0.0f, 0.0f), mask);
  if (!skipCheckGravity_) KeepOnGround();
  if (wallPass && !skipWallChecking_) {
    const engine::Vector3 step = CastPosition() - oldPosition_;
    const float length = glm::length(step);
    engine::RaycastHit hit;
    // A hero that has not moved gives no direction to sweep.
    if (length > 0.0f && engine::Physics::SphereCast(oldPosition_, castSphereRadius_, step, hit, length, mask, kSolidOnly)) {
      transform().set_position(oldOriginPosition_);
    }
  }
  return pushedZ || pushedX;
}

bool PlayerColisions::IsOwnPlayerHero() const {
  if (GetComponent<bots::Bot>()) return false;
  const auto* view = GetComponent<realtime::NetworkView>();
  // A hero without a network view counts as the player's own.
  return !view || view->isMine();
}

engine::Vector3 PlayerColisions::CastPosition() const {
  if (const engine::Transform* point = castPoint_.get()) return point->position();
  return transform().position() + engine::Vector3(0.0f, kCastPointHeight, 0.0f);
}

// The sweep starts offset_ behind the centre, because a cast begun at the centre could miss an
// obstacle already touching the sphere. A contact 0.4 from the centre gives 0.6 - 0.4 = 0.2. A
// contact beyond playerRadius_ gives a negative value, which PushOut treats as no obstacle.
float PlayerColisions::Penetration(engine::Vector3 direction, std::uint32_t mask) const {
  const engine::Vector3 center = CastPosition();
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(center - direction * offset_, castSphereRadius_, direction, hit, playerRadius_ + offset_,
                                   mask, kSolidOnly)) {
    return 0.0f;
  }
  return playerRadius_ - glm::distance(hit.point, center);
}

bool PlayerColisions::PushOut(engine::Vector3 axis, std::uint32_t mask) {
  // The obstacle on the negative side pushes towards +axis, the one on the positive side towards -axis;
  // squeezed between both, the hero takes the smaller way out.
  const float fromNegative = Penetration(-axis, mask);
  const float fromPositive = Penetration(axis, mask);
  float shift = 0.0f;
  if (fromNegative > 0.0f && fromPositive > 0.0f) {
    // Depths of 0.1 on the negative side and 0.3 on the positive side give +0.1; swapped, they
    // give -0.1.
    shift = fromPositive > fromNegative ? fromNegative : -fromPositive;
  } else if (fromNegative > 0.0f) {
    shift = fromNegative;
  } else if (fromPositive > 0.0f) {
    shift = -fromPositive;
  }
  if (shift == 0.0f) return false;
  transform().set_position(transform().position() + axis * shift);
  return true;
}

// Tries the floor below, then the nearest navigation mesh, then the remembered position. The ray
// starts 0.6 above the hero and is 1.6 long, so it finds a floor up to 1 below its origin.
void PlayerColisions::KeepOnGround() {
  engine::Transform& hero = transform();
  const engine::Vector3 position = hero.position();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(position + engine::Vector3(0.0f, offset_, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                               offset_ + 1.0f, layerMask_, kSolidOnly)) {
    // Signed, so a hero above the floor comes down to it as well as one below comes up.
    hero.set_position(position + engine::Vector3(0.0f, hit.point.y - position.y - kGroundSink, 0.0f));
    isOnGround_ = true;
    return;
  }
  engine::NavMeshHit nearest;
  if (engine::NavMesh::SamplePosition(position, nearest, kNavMeshReach, engine::NavMesh::AllAreas)) {
    engine::Vector3 towards = engine::Vector3(nearest.position.x, position.y, nearest.position.z) - position;
    const float length = glm::length(towards);
    // Standing right at the nearest point leaves no direction, and dividing by that length would
    // spoil the position.
    towards = length < 0.00001f ? engine::Vector3(0.0f) : towards / length;
    // Goes towards the mesh by as much as the hero moved since the last remembered position,
    // keeping its height: a step of 0.1 off the mesh is answered with 0.1 back towards it.
    hero.set_position(position + towards * glm::distance(oldOriginPosition_, position));
    return;
  }
  hero.set_position(oldOriginPosition_);
}

void PlayerColisions::RememberPositions() {
  oldPosition_ = CastPosition();
  oldOriginPosition_ = transform().position();
}

}  // namespace player

/*
 * Steers an object along a planned list of corners while keeping its own simulated position.
 * Update first takes over outside moves, then re-snaps if the world's meshes changed, plans a
 * pending path and finally moves. corner_ is the index of the corner being walked to; position_ is
 * written to the transform only while updatePosition_ is set.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

// How far from the mesh an agent may stand and still be placed onto it.
constexpr float kAgentSnapReach = 2.0f;
constexpr float kCornerReached = 0.01f;

}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SnapToMesh(Vector3 around, float reach) {
  NavMeshHit hit;
  auto& world = NavigationWorld::Get();
  mesh_ = world.NearestMesh(around, Vector3(reach, reach * 2, reach), areaMask_, hit);
  // Recorded even when no mesh was found, so Update does not search again until the world's
  // version changes.
  meshVersion_ = world.version();
  if (!mesh_) return false;
  position_ = hit.position;
  if (updatePosition_) transform().set_position(position_);
  return true;
}

bool NavMeshAgent::isOnNavMesh() const { return mesh_ != nullptr && isActiveAndEnabled(); }

bool NavMeshAgent::SetDestination(Vector3 target) {
  // Stored before the checks, so destination() returns the new target even when the call fails.
  destination_ = target;
  if (!isActiveAndEnabled()) return false;
  if (!mesh_ && !SnapToMesh(transform().position(), kAgentSnapReach)) return false;
  pathPending_ = true;
  return true;
}

// When no mesh is in reach the object is still moved to the raw position, and the result is false.
bool NavMeshAgent::Warp(Vector3 position) {
  ResetPath();
  velocity_ = Vector3(0);
  if (SnapToMesh(position, kAgentSnapReach)) return true;
  position_ = position;
  if (updatePosition_) transform().set_position(position);
  return false;
}

void NavMeshAgent::ResetPath() {
  path_.ClearCorners();
  corner_ = 0;
  hasPath_ = false;
  pathPending_ = false;
}

void NavMeshAgent::set_isStopped(bool stopped) {
  isStopped_ = stopped;
  if (stopped) velocity_ = Vector3(0);
}

float NavMeshAgent::remainingDistance() const {
  if (pathPending_) return std::numeric_limits<float>::infinity();
  if (!hasPath_ || corner_ >= path_.corners.size()) return 0;
  // With the next corner 1 away and later legs of 2 and 3, the result is 6.
  float d = glm::distance(position_, path_.corners[corner_]);
  for (std::size_t i = corner_ + 1; i < path_.corners.size(); ++i) d += glm::distance(path_.corners[i - 1], path_.corners[i]);
  return d;
}

Vector3 NavMeshAgent::steeringTarget() const {
  return hasPath_ && corner_ < path_.corners.size() ? path_.corners[corner_] : position_;
}

bool NavMeshAgent::Plan() {
  pathPending_ = false;
  if (!mesh_ && !SnapToMesh(position_, kAgentSnapReach)) return false;
  NavMeshPath planned;
  if (!mesh_->Path(position_, destination_, areaMask_, planned) || planned.corners.empty()) {
    ResetPath();
    return false;
  }
  path_ = std::move(planned);
  // Corner 0 is the start of the path, so walking begins at corner 1 unless there is just one.
  corner_ = path_.corners.size() > 1 ? 1 : 0;
  hasPath_ = true;
  return true;
}

void NavMeshAgent::Move(float dt) {
  if (!(dt > 0)) return;
  const float remaining = remainingDistance();
  // The lower bound of kCornerReached lets an agent with a stopping distance of 0 arrive despite
  // rounding.
  if (remaining <= std::max(stoppingDistance_, kCornerReached)) {
    // Arrived: the path is done.
    velocity_ = desiredVelocity_ = Vector3(0);
    ResetPath();
    return;
  }
  Vector3 toCorner = path_.corners[corner_] - position_;
  toCorner.y = 0;
  float cornerDistance = glm::length(toCorner);
  // Passes corners that are already reached horizontally, such as ones differing only in height,
  // which would give no direction to walk in.
  while (cornerDistance < kCornerReached && corner_ + 1 < path_.corners.size()) {
    ++corner_;
    toCorner = path_.corners[corner_] - position_;
    toCorner.y = 0;
    cornerDistance = glm::length(toCorner);
  }
  float targetSpeed = speed_;
  // The highest speed that can still brake to zero over the remaining path, from v² = 2ad: at
  // acceleration 8 and 0.25 left it is 2, below the default speed of 3.5.
  if (autoBraking_ && acceleration_ > 0) targetSpeed = std::min(targetSpeed, std::sqrt(2 * acceleration_ * remaining));
  desiredVelocity_ = cornerDistance > 0 ? toCorner / cornerDistance * targetSpeed : Vector3(0);
  const Vector3 change = desiredVelocity_ - velocity_;
  const float maxChange = acceleration_ * dt;
  // Acceleration 8 over 0.02 seconds allows a change of 0.16. When maxChange is not positive, the
  // desired velocity is taken over at once.
  velocity_ += glm::length(change) > maxChange && maxChange > 0 ? glm::normalize(change) * maxChange : change;

  Vector3 step = velocity_ * dt;
  // Never step past the corner or the stopping point.
  const float stepLength = glm::length(step);
  // With the corner 0.5 away, 2 remaining and a stopping distance of 1.8, a step is cut to 0.2.
  // velocity_ is left as it is, so the cut does not slow the next frame.
  const float limit = std::min(cornerDistance, std::max(0.0f, remaining - stoppingDistance_));
  if (stepLength > limit && stepLength > 0) step *= limit / stepLength;
  Vector3 moved;
  if (mesh_->MoveAlong(position_, position_ + step, areaMask_, moved)) position_ = moved;
  if (glm::length(path_.corners[corner_] - position_) < kCornerReached && corner_ + 1 < path_.corners.size()) ++corner_;

  if (updatePosition_) transform().set_position(position_);
  // Height is left out so the object turns only about the vertical; at almost no speed the
  // direction would be meaningless.
  if (updateRotation_ && glm::length(Vector3(velocity_.x, 0, velocity_.z)) > 1e-4f) {
    const Quaternion want = Quat::LookRotation(Vector3(velocity_.x, 0, velocity_.z));
    transform().set_rotation(Quat::RotateTowards(transform().rotation(), want, angularSpeed_ * dt));
  }
}

void NavMeshAgent::OnEnable() {
  position_ = transform().position();
  SnapToMesh(position_, kAgentSnapReach);
}

void NavMeshAgent::OnDisable() {
  ResetPath();
  velocity_ = Vector3(0);
  mesh_.reset();
}

void NavMeshAgent::Update() {
  // Someone else moved the object (a teleport): carry on from there.
  if (updatePosition_ && glm::length(transform().position() - position_) > 1e-3f) position_ = transform().position();
  auto& world = NavigationWorld::Get();
  if (meshVersion_ != world.version()) {
    const bool replan = hasPath_;
    SnapToMesh(position_, kAgentSnapReach);
    // The old corners were computed on the previous mesh, so the path has to be planned again.
    if (replan) pathPending_ = true;
  }
  if (pathPending_) Plan();
  if (hasPath_ && !isStopped_) Move(Time::deltaTime());
}

}  // namespace engine

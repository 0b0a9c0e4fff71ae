/*
 * Steers a navigation agent over many ticks: OnStart clears the progress state, OnUpdate sets or
 * renews the destination and then tests for arrival and for being stuck, and OnEnd halts the
 * agent. The destination is worked out again each tick, so changes to bound variables take effect
 * during the walk.
 */
#include "engine/bt/MoveTo.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine::bt {

namespace {
constexpr float kRetargetDistance = 0.1f;  // a followed target that moved further is re-planned
constexpr float kArrivalSlack = 0.01f;     // the agent halts at its stopping distance give or take rounding
constexpr float kStillDistance = 0.2f;     // less movement than this counts as standing still
}  // namespace

void MoveTo::Load(TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("targetPosition", targetPosition_);
  reader.Field("stoppingDistance", stoppingDistance_);
  reader.Field("arriveDistance", arriveDistance_);
  reader.Field("stuckTime", stuckTime_);
}

void MoveTo::OnAwake() {
  agent_ = gameObject().GetComponent<NavMeshAgent>();
}

void MoveTo::OnStart() {
  // The agent may be added after the tree was set up.
  if (!agent_) agent_ = gameObject().GetComponent<NavMeshAgent>();
  // Forces the first working update to send a destination, which also lifts the stop left by an
  // earlier OnEnd.
  destinationSet_ = false;
  stillAt_ = transform().position();
  stillSince_ = Time::time();
}

// False means a bound target is empty; out then holds targetPosition, which the caller must not
// use.
bool MoveTo::Destination(Vector3& out) const {
  if (GameObject* target = target_.Value().get()) {
    out = target->transform().position();
    return true;
  }
  out = targetPosition_.Value();
  return !target_.isBound();
}

TaskStatus MoveTo::OnUpdate() {
  NavMeshAgent* agent = agent_.get();
  Vector3 point;
  if (!agent || !Destination(point)) return TaskStatus::Failure;
  if (!agent->isActiveAndEnabled()) return TaskStatus::Running;
  // The flag is tested first, since before this run's first request the agent's destination may
  // belong to an earlier one.
  if (!destinationSet_ || glm::distance(agent->destination(), point) > kRetargetDistance) {
    agent->set_stoppingDistance(stoppingDistance_.Value());
    agent->set_isStopped(false);
    if (!agent->SetDestination(point)) return TaskStatus::Failure;
    destinationSet_ = true;
  }
  // The remaining distance describes the new path only once it has been computed, so arrival is
  // not judged before then.
  if (agent->pathPending()) return TaskStatus::Running;
  // The agent halts at its stopping distance, so a smaller arrive distance could never be met.
  // With 0.2 to arrive and 0.5 to stop, success comes at 0.51.
  const float arrive = std::max(arriveDistance_.Value(), stoppingDistance_.Value());
  if (agent->remainingDistance() <= arrive + kArrivalSlack) return TaskStatus::Success;
  if (const float stuck = stuckTime_.Value(); stuck > 0.0f) {
    const Vector3 at = transform().position();
    // Movement is measured from the last anchor, not from the last tick, so slow progress adds up:
    // at 0.05 a tick in a straight line, the timer restarts after about five ticks.
    if (glm::distance(at, stillAt_) > kStillDistance) {
      stillAt_ = at;
      stillSince_ = Time::time();
    } else if (Time::time() - stillSince_ >= stuck) {
      return TaskStatus::Failure;
    }
  }
  return TaskStatus::Running;
}

void MoveTo::OnEnd() {
  if (NavMeshAgent* agent = agent_.get(); agent && agent->isActiveAndEnabled()) agent->set_isStopped(true);
}

}  // namespace engine::bt

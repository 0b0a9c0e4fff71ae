#include "engine/bt/MoveTo.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine::bt {

namespace {
constexpr float kRetargetDistance = 0.1f;  // a followed target that moved further is re-planned
constexpr float kArrivalSlack = 0.01f;     // the agent halts at its stopping distance give or take rounding
}  // namespace

void MoveTo::Load(TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("targetPosition", targetPosition_);
  reader.Field("stoppingDistance", stoppingDistance_);
  reader.Field("arriveDistance", arriveDistance_);
}

void MoveTo::OnAwake() {
  agent_ = gameObject().GetComponent<NavMeshAgent>();
}

void MoveTo::OnStart() {
  // The agent may be added after the tree was set up.
  if (!agent_) agent_ = gameObject().GetComponent<NavMeshAgent>();
  destinationSet_ = false;
}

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
  if (!destinationSet_ || glm::distance(agent->destination(), point) > kRetargetDistance) {
    agent->set_stoppingDistance(stoppingDistance_.Value());
    agent->set_isStopped(false);
    if (!agent->SetDestination(point)) return TaskStatus::Failure;
    destinationSet_ = true;
  }
  if (agent->pathPending()) return TaskStatus::Running;
  const float arrive = std::max(arriveDistance_.Value(), stoppingDistance_.Value());
  return agent->remainingDistance() <= arrive + kArrivalSlack ? TaskStatus::Success : TaskStatus::Running;
}

void MoveTo::OnEnd() {
  if (NavMeshAgent* agent = agent_.get(); agent && agent->isActiveAndEnabled()) agent->set_isStopped(true);
}

}  // namespace engine::bt

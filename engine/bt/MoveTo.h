#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class NavMeshAgent;
}

namespace engine::bt {

// Walks the owner's navigation agent to target (followed as it moves), or to targetPosition when
// target is not bound. Succeeds once the path's remaining distance is within arriveDistance (or the
// agent's stoppingDistance, when larger); fails without an agent, when a bound target is empty or
// when no path can be set. While the agent is switched off (on clients that do not move the owner)
// it keeps running. With stuckTime above 0 it also fails once the owner has stood still that long
// short of the destination (a shut door or a crowd in the way), so its tree can choose again.
// The agent stops when the task ends.
class MoveTo : public ActionTask {
 public:
  void Load(TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  TaskStatus OnUpdate() override;
  void OnEnd() override;

 private:
  bool Destination(Vector3& out) const;

  SharedObject target_;
  SharedVector3 targetPosition_;
  SharedFloat stoppingDistance_{0.1f};
  SharedFloat arriveDistance_{0.2f};
  SharedFloat stuckTime_{0.0f};
  Ref<NavMeshAgent> agent_;
  bool destinationSet_ = false;
  Vector3 stillAt_{0.0f};
  float stillSince_ = 0.0f;
};

}  // namespace engine::bt

/*
 * Keeps no position of its own: each child's status tells whether it still needs a tick.
 */
#include "engine/bt/Parallel.h"

namespace engine::bt {

// Replaces the base Load, so the "abort" field is not read here.
void Parallel::Load(TaskReader& /*reader*/) {}

TaskStatus Parallel::OnUpdate() {
  bool running = false;
  for (const auto& c : children()) {
    if (c->status() == TaskStatus::Success) continue;  // finished earlier in this pass
    const TaskStatus result = c->Tick();
    if (result == TaskStatus::Failure) {
      // Reaches every child, including those already finished.
      AbortChildren();
      return TaskStatus::Failure;
    }
    running = running || result == TaskStatus::Running;
  }
  return running ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace engine::bt

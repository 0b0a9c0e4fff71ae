/*
 * Passes on the child's failure and turns its other results into Running.
 */
#include "engine/bt/UntilFailure.h"

namespace engine::bt {

TaskStatus UntilFailure::OnUpdate() {
  const TaskStatus result = decorated().Tick();
  return result == TaskStatus::Failure ? result : TaskStatus::Running;
}

}  // namespace engine::bt

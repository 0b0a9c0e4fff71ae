/*
 * Hands over to RunInOrder, which stops at the first Success.
 */
#include "engine/bt/Selector.h"

namespace engine::bt {

TaskStatus Selector::OnUpdate() {
  return RunInOrder(TaskStatus::Success);
}

}  // namespace engine::bt

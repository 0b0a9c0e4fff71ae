/*
 * Hands over to RunInOrder, which stops at the first Failure.
 */
#include "engine/bt/Sequence.h"

namespace engine::bt {

TaskStatus Sequence::OnUpdate() {
  return RunInOrder(TaskStatus::Failure);
}

}  // namespace engine::bt

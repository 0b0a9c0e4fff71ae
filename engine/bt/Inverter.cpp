/*
 * Ticks the child once per update, swaps its Success and Failure, and reports anything else as
 * Running.
 */
#include "engine/bt/Inverter.h"

namespace engine::bt {

TaskStatus Inverter::OnUpdate() {
  switch (decorated().Tick()) {
    case TaskStatus::Success: return TaskStatus::Failure;
    case TaskStatus::Failure: return TaskStatus::Success;
    default: return TaskStatus::Running;
  }
}

}  // namespace engine::bt

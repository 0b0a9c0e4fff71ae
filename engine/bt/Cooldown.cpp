/*
 * Gates new runs of the child by a ready time that is set whenever a run ends, in success or
 * failure.
 */
#include "engine/bt/Cooldown.h"

#include "engine/Time.h"
#include "engine/bt/TaskReader.h"

namespace engine::bt {

void Cooldown::Load(TaskReader& reader) {
  reader.Field("duration", duration_);
}

TaskStatus Cooldown::OnUpdate() {
  const double now = Time::timeAsDouble();
  // A running child is ticked regardless. If it finishes at 10 with duration 3, new runs fail
  // until 13.
  if (decorated().status() != TaskStatus::Running && now < readyAt_) return TaskStatus::Failure;
  const TaskStatus result = decorated().Tick();
  if (result != TaskStatus::Running) readyAt_ = now + duration_.Value();
  return result;
}

}  // namespace engine::bt

/*
 * Counts finished runs since OnStart and returns Running between them, which spreads the repeats
 * over ticks.
 */
#include "engine/bt/Repeater.h"

#include "engine/bt/TaskReader.h"

namespace engine::bt {

void Repeater::Load(TaskReader& reader) {
  reader.Field("count", count_);
  reader.Field("repeatForever", repeatForever_);
  reader.Field("endOnFailure", endOnFailure_);
}

void Repeater::OnStart() {
  runs_ = 0;
}

TaskStatus Repeater::OnUpdate() {
  const bool forever = repeatForever_.Value();
  // A count of 0 or less succeeds without ever ticking the child.
  if (!forever && runs_ >= count_.Value()) return TaskStatus::Success;  // nothing (left) to run
  const TaskStatus result = decorated().Tick();
  if (result == TaskStatus::Running) return result;
  ++runs_;
  if (endOnFailure_.Value() && result == TaskStatus::Failure) return result;
  // With count 3, the first two finished runs return Running and the third returns its own result.
  if (!forever && runs_ >= count_.Value()) return result;
  return TaskStatus::Running;
}

}  // namespace engine::bt

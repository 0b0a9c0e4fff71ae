/*
 * Compares the task clock with a start time plus a duration, both read on each update.
 */
#include "src/mobai/conditions/IsTimeOver.h"

#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsTimeOver::Load(engine::bt::TaskReader& reader) {
  reader.Field("startTime", startTime_);
  reader.Field("duration", duration_);
}

TaskStatus IsTimeOver::OnUpdate() {
  // With start 30 and duration 5 it succeeds from 35 on.
  return TaskClock::Now() >= startTime_.Value() + duration_.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

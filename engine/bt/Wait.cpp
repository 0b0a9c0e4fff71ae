/*
 * Fixes the end time on start and compares game time with it on each update. A shared waitTime
 * changed during the wait therefore counts only from the next start.
 */
#include "engine/bt/Wait.h"

#include "engine/Time.h"
#include "engine/bt/TaskReader.h"

namespace engine::bt {

void Wait::Load(TaskReader& reader) {
  reader.Field("waitTime", waitTime_);
}

void Wait::OnStart() {
  endTime_ = Time::timeAsDouble() + waitTime_.Value();
}

TaskStatus Wait::OnUpdate() {
  return Time::timeAsDouble() >= endTime_ ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::bt

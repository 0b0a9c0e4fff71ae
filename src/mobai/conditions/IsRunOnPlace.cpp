/*
 * Compares position samples taken at least a second apart while the run flag is set.
 */
#include "src/mobai/conditions/IsRunOnPlace.h"

#include <glm/gtx/norm.hpp>

#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsRunOnPlace::Load(engine::bt::TaskReader& reader) {
  reader.Field("isRun", isRun_);
}

void IsRunOnPlace::Record() {
  recorded_ = transform().position();
  recordedAt_ = TaskClock::Now();
}

void IsRunOnPlace::OnAwake() {
  Record();
}

TaskStatus IsRunOnPlace::OnUpdate() {
  if (!isRun_.Value()) {
    // Refreshing the sample while idle makes the second count from the last idle update.
    Record();
    return TaskStatus::Failure;
  }
  if (TaskClock::Now() - recordedAt_ < 1.0f) return TaskStatus::Failure;
  // Copied before Record overwrites it; otherwise the distance below would be 0.
  const engine::Vector3 was = recorded_;
  Record();
  return glm::distance2(recorded_, was) < 0.1f * 0.1f ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

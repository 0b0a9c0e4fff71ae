/*
 * Notes the frame number at its start and succeeds on an update in a later frame.
 */
#include "src/mobai/movement/LookAtCenter.h"

#include "engine/Time.h"

namespace mobai {

using engine::bt::TaskStatus;

void LookAtCenter::OnStart() {
  startedAt_ = engine::Time::frameCount();
}

TaskStatus LookAtCenter::OnUpdate() {
  return engine::Time::frameCount() > startedAt_ ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace mobai

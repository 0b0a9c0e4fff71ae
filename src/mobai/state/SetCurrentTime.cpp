/*
 * Stamps a shared variable with a moment offset from the present: at time 12 with addValue 3 it
 * stores 15.
 */
#include "src/mobai/state/SetCurrentTime.h"

#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"

namespace mobai {

void SetCurrentTime::Load(engine::bt::TaskReader& reader) {
  reader.Field("timeVar", timeVar_);
  reader.Field("addValue", addValue_);
}

engine::bt::TaskStatus SetCurrentTime::OnUpdate() {
  if (timeVar_.isBound()) timeVar_.SetValue(TaskClock::Now() + addValue_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai

/*
 * Steps a shared angle once per update, so repeated runs of the task sweep it. The direction of
 * the sweep is kept in the sign of the shared changePercent, which outlives a single run.
 */
#include "src/mobai/attacks/ChangeWaveAngle.h"

#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void ChangeWaveAngle::Load(engine::bt::TaskReader& reader) {
  reader.Field("waveAngle", waveAngle_);
  reader.Field("changePercent", changePercent_);
  reader.Field("maxAngle", maxAngle_);
  reader.Field("minAngle", minAngle_);
  reader.Field("useConstraints", useConstraints_);
  reader.Field("invertOnConstraints", invertOnConstraints_);
}

TaskStatus ChangeWaveAngle::OnUpdate() {
  // The percent is a fraction of a turn: 0.05 adds 18 degrees.
  float angle = waveAngle_.Value() + changePercent_.Value() * 360.0f;
  if (useConstraints_ && invertOnConstraints_) {
    // With a maximum of 90, 80 + 18 is cut to 90 and the percent becomes -0.05, so the next run
    // gives 72.
    if (angle >= maxAngle_.Value()) {
      angle = maxAngle_.Value();
      changePercent_.SetValue(-changePercent_.Value());
    } else if (angle <= minAngle_.Value()) {
      angle = minAngle_.Value();
      changePercent_.SetValue(-changePercent_.Value());
    }
  }
  waveAngle_.SetValue(angle);
  return TaskStatus::Success;
}

}  // namespace mobai

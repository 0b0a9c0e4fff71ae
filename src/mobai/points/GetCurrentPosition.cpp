/*
 * Copies the transform's position into the shared variable on each update, so later tasks read a
 * snapshot, not a live position.
 */
#include "src/mobai/points/GetCurrentPosition.h"

#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetCurrentPosition::Load(engine::bt::TaskReader& reader) {
  reader.Field("position", position_);
}

TaskStatus GetCurrentPosition::OnUpdate() {
  position_.SetValue(transform().position());
  return TaskStatus::Success;
}

}  // namespace mobai

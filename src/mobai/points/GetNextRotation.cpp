/*
 * Turns a shared counter into evenly spaced headings, one per update, relative to the mob's
 * current rotation.
 */
#include "src/mobai/points/GetNextRotation.h"

#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNextRotation::Load(engine::bt::TaskReader& reader) {
  reader.Field("rotation", rotation_);
  reader.Field("count", count_);
  reader.Field("curCount", curCount_);
}

void GetNextRotation::OnStart() {
  // Whole-number division: a count of 8 gives 45, but 7 gives 51, so seven steps cover 357°. A
  // count of 0 gives no turn.
  step_ = count_.Value() == 0 ? 0 : 360 / count_.Value();
}

TaskStatus GetNextRotation::OnUpdate() {
  const std::int32_t current = curCount_.Value();
  rotation_.SetValue(transform().rotation() * engine::Quat::AngleAxis(static_cast<float>(step_ * current), engine::Vector3(0, 1, 0)));
  curCount_.SetValue(current + 1);
  return TaskStatus::Success;
}

}  // namespace mobai

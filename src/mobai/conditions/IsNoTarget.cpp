/*
 * Tests the shared reference on each update, so it follows whatever was last written there.
 */
#include "src/mobai/conditions/IsNoTarget.h"

#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsNoTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus IsNoTarget::OnUpdate() {
  return !target_.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

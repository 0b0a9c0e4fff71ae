/*
 * Copies the position of the target object into a shared variable once per update, so that later
 * tasks work with a fixed point rather than the moving object.
 */
#include "src/mobai/points/GetTargetPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetTargetPosition::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("position", position_);
}

TaskStatus GetTargetPosition::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  position_.SetValue(target ? target->transform().position() : transform().position());
  return TaskStatus::Success;
}

}  // namespace mobai

/*
 * Turns the tree's shared target into a shared position that other tasks can use. The position is
 * a copy: it follows a moving mob only as often as this task runs.
 */
#include "src/perks/WitchSpiderBehaviorSetTargetPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace perks {

void WitchSpiderBehaviorSetTargetPosition::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("targetPosition", targetPosition_);
}

engine::bt::TaskStatus WitchSpiderBehaviorSetTargetPosition::OnUpdate() {
  if (const engine::GameObject* target = target_.Value().get()) targetPosition_.SetValue(target->transform().position());
  return engine::bt::TaskStatus::Success;
}

}  // namespace perks

/*
 * Rules the mob itself out first, by the boss flag and then by its own arena state, and only then
 * looks at the target.
 */
#include "src/mobai/conditions/IsTargetOnBoss.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"
#include "src/player/health/PlayerHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsTargetOnBoss::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("isBoss", isBoss_);
}

void IsTargetOnBoss::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
}

TaskStatus IsTargetOnBoss::OnUpdate() {
  if (isBoss_.Value()) return TaskStatus::Failure;
  const mobs::MobController* controller = controller_.get();
  // A missing controller does not rule the mob out.
  if (controller && controller->IsOnBoss()) return TaskStatus::Failure;
  // Looked up on each update, so a new target counts at once.
  const player::PlayerHealth* hero = player::PlayerHealth::GetPlayerHealth(target_.Value().get());
  return hero && hero->isOnBoss() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Polls the mob's controller until it reports the mob spawned. Without a controller the task keeps
 * running, and the lookup is tried again only at the next start.
 */
#include "src/mobai/wait/WaitForSpawn.h"

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"

namespace mobai {

void WaitForSpawn::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

engine::bt::TaskStatus WaitForSpawn::OnUpdate() {
  const mobs::MobController* controller = controller_.get();
  return controller && controller->IsSpawned() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai

/*
 * Reports the controller's despawn flag, read on each update. The controller is kept once found,
 * and looked up again on later starts while absent.
 */
#include "src/mobai/conditions/IsDespawnAfterReturn.h"

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsDespawnAfterReturn::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus IsDespawnAfterReturn::OnUpdate() {
  const mobs::MobController* controller = controller_.get();
  return controller && controller->IsDespawnIfNoPlayers() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

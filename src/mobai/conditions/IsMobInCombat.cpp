/*
 * Reports the combat state of the mob's controller, asked afresh on each update.
 */
#include "src/mobai/conditions/IsMobInCombat.h"

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsMobInCombat::OnStart() {
  // Each start repeats the lookup only while the reference is empty.
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus IsMobInCombat::OnUpdate() {
  const mobs::MobController* controller = controller_.get();
  return controller && controller->IsInCombat() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

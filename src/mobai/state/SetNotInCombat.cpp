/*
 * Looks the controller up at a start only while none is held, so a failed lookup is tried again at
 * the next start.
 */
#include "src/mobai/state/SetNotInCombat.h"

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"

namespace mobai {

void SetNotInCombat::OnStart() {
  if (!mobController_) mobController_ = mobs::MobController::GetMobController(&gameObject());
}

engine::bt::TaskStatus SetNotInCombat::OnUpdate() {
  if (mobs::MobController* controller = mobController_.get()) controller->SetIsInCombat(false);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai

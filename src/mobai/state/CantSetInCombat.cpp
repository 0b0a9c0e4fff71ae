/*
 * Passes the flag read at load to the mob's controller at each update and succeeds at once, with
 * or without a controller. The controller is looked up at a start only while none is held.
 */
#include "src/mobai/state/CantSetInCombat.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"

namespace mobai {

void CantSetInCombat::Load(engine::bt::TaskReader& reader) { reader.Field("cantSetInCombat", cantSetInCombat_); }

void CantSetInCombat::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

engine::bt::TaskStatus CantSetInCombat::OnUpdate() {
  if (mobs::MobController* controller = controller_.get()) controller->CantSetInCombat(cantSetInCombat_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai

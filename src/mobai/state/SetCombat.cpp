/*
 * Looks the controller up once on waking and hands it the loaded flag at each update. Without a
 * controller on the same object nothing changes, and the update still succeeds.
 */
#include "src/mobai/state/SetCombat.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"

namespace mobai {

void SetCombat::Load(engine::bt::TaskReader& reader) { reader.Field("isInCombat", isInCombat_); }

void SetCombat::OnAwake() { mobController_ = gameObject().GetComponent<mobs::MobController>(); }

engine::bt::TaskStatus SetCombat::OnUpdate() {
  if (mobs::MobController* controller = mobController_.get()) controller->SetIsInCombat(isInCombat_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai

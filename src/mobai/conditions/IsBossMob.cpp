/*
 * Publishes to the tree whether the mob's boss number is above 0. The value is written once per
 * start, and a mob without a controller counts as no boss.
 */
#include "src/mobai/conditions/IsBossMob.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsBossMob::Load(engine::bt::TaskReader& reader) {
  reader.Field("isBoss", isBoss_);
}

void IsBossMob::OnStart() {
  const mobs::MobController* controller = mobs::MobController::GetMobController(&gameObject());
  isBoss_.SetValue(controller && controller->GetBossNumber() > 0);
}

TaskStatus IsBossMob::OnUpdate() {
  return TaskStatus::Success;
}

}  // namespace mobai

/*
 * Succeeds unless the mob's perks, looked up at start until found, report a stun.
 */
#include "src/mobai/conditions/IsNotStuned.h"

#include "engine/GameObject.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsNotStuned::OnStart() {
  if (!perks_) perks_ = player::PlayerPerks::GetPlayerPerks(&gameObject());
}

TaskStatus IsNotStuned::OnUpdate() {
  const player::PlayerPerks* perks = perks_.get();
  // A mob without perks counts as not stunned.
  return !perks || !perks->IsInStun() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Succeeds while the mob is not feared and fails while it is; a mob without perks counts as not
 * feared.
 */
#include "src/mobai/conditions/IsFeared.h"

#include "engine/GameObject.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsFeared::OnStart() {
  if (!perks_) perks_ = player::PlayerPerks::GetPlayerPerks(&gameObject());
}

TaskStatus IsFeared::OnUpdate() {
  const player::PlayerPerks* perks = perks_.get();
  return !perks || !perks->IsFeared() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

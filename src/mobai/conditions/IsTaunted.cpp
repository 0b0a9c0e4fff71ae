/*
 * Looks for the taunt perk on each update, through a perks reference taken at awake.
 */
#include "src/mobai/conditions/IsTaunted.h"

#include "engine/GameObject.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsTaunted::OnAwake() {
  perks_ = gameObject().GetComponent<player::PlayerPerks>();
}

TaskStatus IsTaunted::OnUpdate() {
  const player::PlayerPerks* perks = perks_.get();
  // A mob without perks fails.
  return perks && perks->HavePerk(player::PerkType::taunt) ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

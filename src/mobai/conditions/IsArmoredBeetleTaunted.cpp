/*
 * Succeeds while the mob holds the taunt perk and its health is not immortal. Both are read on
 * each update, so the answer flips as soon as either changes; a missing component means failure.
 */
#include "src/mobai/conditions/IsArmoredBeetleTaunted.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsArmoredBeetleTaunted::OnAwake() {
  perks_ = gameObject().GetComponent<player::PlayerPerks>();
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
}

TaskStatus IsArmoredBeetleTaunted::OnUpdate() {
  const player::PlayerPerks* perks = perks_.get();
  const player::MobHealth* health = mobHealth_.get();
  const bool holds = perks && health && perks->HavePerk(player::PerkType::taunt) && !health->isImmortal();
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

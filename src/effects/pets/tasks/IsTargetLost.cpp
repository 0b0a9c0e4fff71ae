/*
 * Remembers the shared target and its perks component on start, then tests the invisibility perk
 * on each update.
 */
#include "src/effects/pets/tasks/IsTargetLost.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

using engine::bt::TaskStatus;

void IsTargetLost::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void IsTargetLost::OnStart() {
  engine::GameObject* target = target_.Value().get();
  if (!target) {
    tracked_ = nullptr;
    perks_ = nullptr;
  } else if (target != tracked_.get()) {
    tracked_ = target;
    perks_ = target->GetComponent<player::PlayerPerks>();
  }
}

TaskStatus IsTargetLost::OnUpdate() {
  if (!tracked_) return TaskStatus::Failure;
  const player::PlayerPerks* perks = perks_.get();
  // A target without PlayerPerks can't be hidden, so it is not lost.
  return perks && perks->HavePerk(player::PerkType::mob_invisible) ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace effects

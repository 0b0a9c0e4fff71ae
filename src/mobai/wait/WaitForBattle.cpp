/*
 * Polls the mob's health, looked up afresh at each start, and runs while it is immortal; without a
 * MobHealth it succeeds at once.
 */
#include "src/mobai/wait/WaitForBattle.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

void WaitForBattle::OnStart() { health_ = gameObject().GetComponent<player::MobHealth>(); }

engine::bt::TaskStatus WaitForBattle::OnUpdate() {
  const player::MobHealth* health = health_.get();
  return health && health->isImmortal() ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace mobai

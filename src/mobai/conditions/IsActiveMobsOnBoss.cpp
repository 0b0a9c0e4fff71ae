/*
 * Looks the arena up again on every start, then compares its live count on each update: 2 mobs
 * pass, 1 fails, and so does no arena.
 */
#include "src/mobai/conditions/IsActiveMobsOnBoss.h"

#include "engine/Transform.h"
#include "src/mobskills/BossSpawner.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsActiveMobsOnBoss::OnStart() { arena_ = mobskills::BossSpawner::GetBossSpawner(transform().position()); }

TaskStatus IsActiveMobsOnBoss::OnUpdate() {
  const mobskills::BossSpawner* arena = arena_.get();
  return arena && arena->GetMobsCount() > 1 ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Counts remaining_ down by frame time and checks the room's mob count on each update, with the
 * room looked up once per start from the boss's position.
 */
#include "src/mobai/phase/BossWaitForKillAllMobs.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/BossSpawner.h"

namespace mobai {

using engine::bt::TaskStatus;

void BossWaitForKillAllMobs::Load(engine::bt::TaskReader& reader) { reader.Field("waitingTime", waitingTime_); }

void BossWaitForKillAllMobs::OnStart() {
  remaining_ = waitingTime_;
  arena_ = mobskills::BossSpawner::GetBossSpawner(transform().position());
}

TaskStatus BossWaitForKillAllMobs::OnUpdate() {
  remaining_ -= engine::Time::deltaTime();
  if (remaining_ <= 0) return TaskStatus::Success;
  const mobskills::BossSpawner* arena = arena_.get();
  // One mob left ends the wait, and so does having no room.
  return arena && arena->GetMobsCount() > 1 ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace mobai

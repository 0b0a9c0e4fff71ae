/*
 * Gates a branch on elapsed time, and in checkTarget mode on a target with living health as well.
 */
#include "src/mobai/conditions/CheckCD.h"

#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/player/health/Health.h"

namespace mobai {

using engine::bt::TaskStatus;

void CheckCD::Load(engine::bt::TaskReader& reader) {
  reader.Field("lastUseTime", lastUseTime_);
  reader.Field("cd", cd_);
  if (checkTarget_) reader.Field("target", target_);
}

TaskStatus CheckCD::OnUpdate() {
  // Strict: with cd 5 and a last use at 10, it fails at 15 and passes just after.
  if (!(cd_.Value() < TaskClock::Now() - lastUseTime_.Value())) return TaskStatus::Failure;
  if (!checkTarget_) return TaskStatus::Success;
  const player::Health* health = player::Health::GetHealth(target_.Value().get());
  return health && !health->isDead() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Searches the room's mobs again at every update until one qualifies, and publishes the result in
 * the shared target.
 */
#include "src/mobai/wait/WaitForNearestMob.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/Nearest.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void WaitForNearestMob::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

TaskStatus WaitForNearestMob::OnUpdate() {
  // The list is refilled before each search, so the raw pointers in it are used only within the
  // update that fetched them.
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  const engine::GameObject* self = &gameObject();
  player::MobHealth* nearest = Nearest(mobs_, transform().position(), [self](const player::MobHealth& mob) {
    return !mob.isDead() && !mob.IsIgnoreForPets() && &mob.gameObject() != self;
  });
  // Written on failure as well, so a target from an earlier run does not linger while the task
  // waits.
  target_.SetValue(nearest ? &nearest->gameObject() : nullptr);
  return nearest ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace mobai

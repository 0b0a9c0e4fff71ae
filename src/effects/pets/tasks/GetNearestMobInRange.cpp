/*
 * Scans the room's mobs on each update and publishes the closest eligible one through a shared
 * variable for other tasks.
 */
#include "src/effects/pets/tasks/GetNearestMobInRange.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace effects {

using engine::bt::TaskStatus;

void GetNearestMobInRange::Load(engine::bt::TaskReader& reader) {
  reader.Field("range", range_);
  reader.Field("target", target_);
}

TaskStatus GetNearestMobInRange::OnUpdate() {
  const engine::Vector3 from = transform().position();
  const float range = range_.Value();
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  player::MobHealth* nearest = nullptr;
  float best = 0;
  for (player::MobHealth* mob : mobs_) {
    if (!mob || mob->isDead() || mob->IsIgnoreForPets()) continue;
    const float d = glm::distance(from, mob->transform().position());
    // A mob exactly at range still counts. The nearest test guards best, whose starting 0 is no
    // real distance and would otherwise reject the first mob.
    if (d > range || (nearest && d >= best)) continue;
    nearest = mob;
    best = d;
  }
  // An empty result is written too, so an earlier target does not linger.
  target_.SetValue(engine::Ref<engine::GameObject>(nearest ? &nearest->gameObject() : nullptr));
  return TaskStatus::Success;
}

}  // namespace effects

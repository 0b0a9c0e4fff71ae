/*
 * Refills its list from the room's registry at each update and lets Nearest choose among the mobs
 * that pass the filter.
 */
#include "src/mobai/targets/GetNearestMob.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/Nearest.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNearestMob::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus GetNearestMob::OnUpdate() {
  const mobs::RoomMobsManager& registry = mobs::RoomMobsManager::Get();
  const engine::Vector3 from = transform().position();
  // The owner's tag decides the filter: only for a pet are mobs marked as ignored by pets left
  // out; for other owners that mark has no effect.
  const bool forPet = gameObject().tag() == "Pet";
  registry.FillMobHealths(mobs_);
  player::MobHealth* nearest = Nearest(mobs_, from, [forPet](const player::MobHealth& mob) {
    return !mob.isDead() && !(forPet && mob.IsIgnoreForPets());
  });
  target_.SetValue(nearest ? &nearest->gameObject() : nullptr);
  return nearest ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

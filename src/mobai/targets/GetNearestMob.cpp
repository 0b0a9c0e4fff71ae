#include "src/mobai/targets/GetNearestMob.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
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
  player::MobHealth* nearest = nullptr;
  float best = 0;
  const bool forPet = gameObject().tag() == "Pet";
  registry.FillMobHealths(mobs_);
  for (player::MobHealth* mob : mobs_) {
    if (mob->isDead() || (forPet && mob->IsIgnoreForPets())) continue;
    const float d = glm::distance2(mob->transform().position(), from);
    if (!nearest || d < best) {
      nearest = mob;
      best = d;
    }
  }
  target_.SetValue(nearest ? &nearest->gameObject() : nullptr);
  return nearest ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

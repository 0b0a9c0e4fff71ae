/*
 * Sends chasers into a boss room, one for each living hero, by asking the room's spawner to make
 * them. The spawner is found from the mob's position, and without one the task has nothing to do.
 */
#include "src/mobai/spawn/SpawnKamikadzeMobs.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/PlayerHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void SpawnKamikadzeMobs::Load(engine::bt::TaskReader& reader) {
  reader.Field("kamikadzeMob", kamikadzeMob_);
  reader.Field("spawnDistance", spawnDistance_);
}

TaskStatus SpawnKamikadzeMobs::OnUpdate() {
  const engine::Vector3 own = transform().position();
  mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(own);
  if (!room) return TaskStatus::Success;
  const engine::Vector3 centre = room->GetCenterPointPosition();
  const float d = spawnDistance_.Value();
  for (engine::GameObject* hero : room->GetAllNotDeadHeroes()) {
    // Tested for each hero, so a client that loses mastership midway stops there; mobs already
    // sent stay.
    if (!realtime::RealtimeClient::Get().isMasterClient()) return TaskStatus::Failure;
    const auto* health = hero->GetComponent<player::PlayerHealth>();
    if (health && health->isDead()) continue;
    // The area is a square at the mob's own height: with the centre at x 10 and a distance of 4, x
    // falls between 6 and 14.
    const engine::Vector3 at(engine::Random::Range(centre.x - d, centre.x + d), own.y,
                             engine::Random::Range(centre.z - d, centre.z + d));
    room->SpawnKamikadze(kamikadzeMob_.Value(), at, engine::Quat::identity(), 1, hero);
  }
  return TaskStatus::Success;
}

}  // namespace mobai

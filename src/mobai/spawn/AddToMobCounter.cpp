/*
 * Registers a freshly summoned mob's health with the counter component on the summoner.
 */
#include "src/mobai/spawn/AddToMobCounter.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/SpawnedMobsCountController.h"
#include "src/player/health/Health.h"

namespace mobai {

using engine::bt::TaskStatus;

void AddToMobCounter::Load(engine::bt::TaskReader& reader) { reader.Field("spawnedMob", spawnedMob_); }

TaskStatus AddToMobCounter::OnUpdate() {
  auto* counter = gameObject().GetComponent<mobs::SpawnedMobsCountController>();
  player::Health* summoned = player::Health::GetHealth(spawnedMob_.Value().get());
  // If the summoner has no counter or the summoned object no health, nothing is counted and the
  // tree still goes on.
  if (counter && summoned) counter->AddHealth(*summoned);
  return TaskStatus::Success;
}

}  // namespace mobai

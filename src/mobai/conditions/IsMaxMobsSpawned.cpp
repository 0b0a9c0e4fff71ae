/*
 * Compares the count kept by a component on the mob with a shared limit read on each update.
 */
#include "src/mobai/conditions/IsMaxMobsSpawned.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/SpawnedMobsCountController.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsMaxMobsSpawned::Load(engine::bt::TaskReader& reader) { reader.Field("maxMobsCount", maxMobsCount_); }

void IsMaxMobsSpawned::OnAwake() { counter_ = gameObject().GetComponent<mobs::SpawnedMobsCountController>(); }

TaskStatus IsMaxMobsSpawned::OnUpdate() {
  const mobs::SpawnedMobsCountController* counter = counter_.get();
  // Inclusive: with a limit of 3, a count of 3 succeeds. A mob without the counter fails.
  return counter && counter->GetCount() >= maxMobsCount_.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

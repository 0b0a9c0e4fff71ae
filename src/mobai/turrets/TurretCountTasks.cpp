/*
 * These tree tasks let a bot limit, check and register its turrets through the MechanicBotTurrets
 * component on its own object. IsMaxTurrets reads the count that component gives, and AddTurret
 * hands it a new turret's Health. The component is looked up once as the tree wakes.
 */
#include "src/mobai/turrets/TurretCountTasks.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MechanicBotTurrets.h"
#include "src/player/health/Health.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsMaxTurrets::Load(engine::bt::TaskReader& reader) { reader.Field("maxTurrets", maxTurrets_); }

void IsMaxTurrets::OnAwake() { turrets_ = gameObject().GetComponent<mobskills::MechanicBotTurrets>(); }

// Without the component the count is 0. With maxTurrets 3, a count of 2 fails and 3 succeeds.
TaskStatus IsMaxTurrets::OnUpdate() {
  const mobskills::MechanicBotTurrets* turrets = turrets_.get();
  const int count = turrets ? turrets->GetTuretsCount() : 0;
  return count < maxTurrets_.Value() ? TaskStatus::Failure : TaskStatus::Success;
}

void IsCurrentTurretNotBuild::Load(engine::bt::TaskReader& reader) { reader.Field("currentBuilding", currentBuilding_); }

TaskStatus IsCurrentTurretNotBuild::OnUpdate() { return currentBuilding_.Value() ? TaskStatus::Success : TaskStatus::Failure; }

void AddTurret::Load(engine::bt::TaskReader& reader) { reader.Field("spawnedTurret", spawnedTurret_); }

void AddTurret::OnAwake() { turrets_ = gameObject().GetComponent<mobskills::MechanicBotTurrets>(); }

TaskStatus AddTurret::OnUpdate() {
  engine::GameObject* turret = spawnedTurret_.Value().get();
  player::Health* health = turret ? turret->GetComponent<player::Health>() : nullptr;
  // A turret without a Health ends here too, with the same message, since Health is what the bot's
  // component takes.
  if (!health) {
    engine::Log::Error("Spawned turret is null");
    return TaskStatus::Failure;
  }
  // A bot without the component still succeeds; the turret is just not registered.
  if (mobskills::MechanicBotTurrets* turrets = turrets_.get()) turrets->AddTurret(*health);
  return TaskStatus::Success;
}

}  // namespace mobai

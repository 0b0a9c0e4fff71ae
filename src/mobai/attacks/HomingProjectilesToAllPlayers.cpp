/*
 * Sends a volley at the heroes of a boss room within a single update. The room comes from the
 * mob's position, the room lists its living heroes, and the controller casts a projectile at the
 * network view of each hero that passes the checks.
 */
#include "src/mobai/attacks/HomingProjectilesToAllPlayers.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/Health.h"

namespace mobai {

using engine::bt::TaskStatus;

void HomingProjectilesToAllPlayers::Load(engine::bt::TaskReader& reader) {
  reader.Field("damage", damage_);
  reader.Field("projectile", projectile_);
}

void HomingProjectilesToAllPlayers::OnStart() {
  // Looked up again on a later start for as long as none has been found.
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus HomingProjectilesToAllPlayers::OnUpdate() {
  // The search is made once and its result kept, even a null one, so a mob that moves afterwards
  // keeps its first room.
  if (!roomLooked_) {
    room_ = mobskills::BossSpawner::GetBossSpawner(transform().position());
    roomLooked_ = true;
  }
  const mobskills::BossSpawner* room = room_.get();
  if (!room) return TaskStatus::Failure;
  const std::vector<engine::GameObject*> alive = room->GetAllNotDeadHeroes();
  if (alive.empty()) return TaskStatus::Failure;
  mobs::MobController* controller = controller_.get();
  for (engine::GameObject* hero : alive) {
    const player::Health* health = player::Health::GetHealth(hero);
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    // A hero that cannot be targeted is passed over without ending the volley, and the task still
    // succeeds.
    if (!controller || !health || health->isDead() || !view) continue;
    controller->CastProjectile(damage_.Value(), transform().rotation(), 0, projectile_.Value(), view->viewID(), true, 0);
  }
  return TaskStatus::Success;
}

}  // namespace mobai

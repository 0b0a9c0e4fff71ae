/*
 * Runs a despawn countdown in a coroutine, so the tree moves on while it lasts. OnStart finds the
 * mob's components and starts the timer, and isRunning_ keeps it to one at a time.
 */
#include "src/mobai/wait/WaitAndDespawn.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

void WaitAndDespawn::Load(engine::bt::TaskReader& reader) { reader.Field("time", time_); }

void WaitAndDespawn::OnStart() {
  // A Health of another kind casts to null; the timer then runs out without despawning.
  if (!health_) health_ = dynamic_cast<player::MobHealth*>(player::Health::GetHealth(&gameObject()));
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
  if (isRunning_) return;
  isRunning_ = true;
  StartCoroutine(DespawnTimer());
}

engine::Routine WaitAndDespawn::DespawnTimer() {
  const float start = TaskClock::Now();
  const auto inCombat = [this] {
    const mobs::MobController* controller = controller_.get();
    return controller && controller->IsInCombat();
  };
  while (TaskClock::Now() < start + time_ && !inCombat()) co_await engine::NextFrame{};
  // The loop also ends when combat begins, so combat is tested again before the despawn.
  if (player::MobHealth* health = health_.get(); health && !inCombat()) health->DespawnMob();
  isRunning_ = false;
}

}  // namespace mobai

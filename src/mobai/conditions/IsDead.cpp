/*
 * Finds the mob's health on start and polls it on each update; with no health found the mob counts
 * as not dead.
 */
#include "src/mobai/conditions/IsDead.h"

#include "engine/GameObject.h"
#include "src/player/health/Health.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsDead::OnStart() {
  if (!health_) health_ = player::Health::GetHealth(&gameObject());
}

TaskStatus IsDead::OnUpdate() {
  const player::Health* health = health_.get();
  return health && health->isDead() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

/*
 * Asks the mob's health component, found at awake, whether it can rise again.
 */
#include "src/mobai/conditions/IsResurectable.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsResurectable::OnAwake() {
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
}

TaskStatus IsResurectable::OnUpdate() {
  const player::MobHealth* health = mobHealth_.get();
  // A mob without that component fails.
  return health && health->canResurect() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

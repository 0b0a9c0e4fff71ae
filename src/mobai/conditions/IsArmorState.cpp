/*
 * Reads armour as immortality: succeeds while the mob's health, looked up once in OnAwake, is
 * immortal, and fails without a health component.
 */
#include "src/mobai/conditions/IsArmorState.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsArmorState::OnAwake() {
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
}

TaskStatus IsArmorState::OnUpdate() {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isImmortal() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

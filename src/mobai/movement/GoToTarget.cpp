/*
 * Copies the target's position into a shared point once a frame from a coroutine that runs on
 * across updates. OnStart launches it and OnUpdate merely reports following_, which the coroutine
 * clears as it ends.
 */
#include "src/mobai/movement/GoToTarget.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void GoToTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("movingTime", movingTime_);
  reader.Field("movingPoint", movingPoint_);
}

void GoToTarget::OnStart() {
  // A restart during a follow keeps the running follower and its original start time, so
  // movingTime is not extended.
  if (following_ || !target_.Value()) return;
  following_ = true;
  health_ = player::Health::GetHealth(&gameObject());
  perks_ = player::PlayerPerks::GetPlayerPerks(&gameObject());
  StartCoroutine(Follow());
}

TaskStatus GoToTarget::OnUpdate() {
  return following_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine GoToTarget::Follow() {
  const float started = engine::Time::time();
  while (true) {
    const engine::GameObject* target = target_.Value().get();
    const player::Health* health = health_.get();
    const player::PlayerPerks* perks = perks_.get();
    // An empty health_ or perks_ does not end the follow; only a component that is present can.
    if (engine::Time::time() - started >= movingTime_.Value() || !target || (health && health->isDead()) ||
        (perks && perks->IsInStun())) {
      break;
    }
    movingPoint_.SetValue(target->transform().position());
    co_await engine::NextFrame{};
  }
  following_ = false;
}

}  // namespace mobai

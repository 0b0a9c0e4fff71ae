#include "src/mobai/state/DestroyAllChests.h"

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobai/TaskClock.h"
#include "src/mobskills/BossEvents.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void DestroyAllChests::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

void DestroyAllChests::OnStart() {
  startedAt_ = TaskClock::Now();
  published_ = false;
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->AttackAnimNet(1);
  }
}

TaskStatus DestroyAllChests::OnUpdate() {
  const float elapsed = TaskClock::Now() - startedAt_;
  if (!published_ && elapsed >= kSwing) {
    published_ = true;
    core::GlobalEventManager::Get().GetEvent<core::DestroyAllBossChestsEvent>().Publish();
  }
  return published_ && elapsed >= kSwing + kRecover ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace mobai

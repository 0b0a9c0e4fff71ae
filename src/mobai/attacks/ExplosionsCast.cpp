/*
 * Plays a timed boss cast in a coroutine while OnUpdate polls the flag that the coroutine sets at
 * its end. The animator and the controller are optional: without them the same 1.4 seconds pass.
 */
#include "src/mobai/attacks/ExplosionsCast.h"

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void ExplosionsCast::OnAwake() {
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  controller_ = mobs::MobController::GetMobController(&gameObject());
}

void ExplosionsCast::OnStart() {
  // Cleared before the coroutine starts, or a second run would report the first one's success at
  // once.
  done_ = false;
  StartCoroutine(Cast());
}

TaskStatus ExplosionsCast::OnUpdate() { return done_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine ExplosionsCast::Cast() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->MobHandUpCast(true);
  }
  co_await engine::WaitForSeconds{kHandsUpSeconds};
  // The reference is resolved again after the wait, as the component may have gone meanwhile.
  if (mobs::MobController* controller = controller_.get()) controller->BossExplosionFxOn();
  co_await engine::WaitForSeconds{kFxSeconds};
  if (mobs::MobController* controller = controller_.get()) controller->BossExplosionFxOff();
  if (player::PlayerAnimator* animator = animator_.get()) animator->MobHandUpCast(false);
  done_ = true;
}

}  // namespace mobai

/*
 * Plays the explode animation at the start and, once kWindUp seconds have passed, asks the
 * controller for a shield on the mob itself. Each start stamps startedAt_ anew, so a repeated cast
 * waits its full wind-up.
 */
#include "src/mobai/state/MakeSelfShild.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void MakeSelfShild::Load(engine::bt::TaskReader& reader) { reader.Field("shildAmount", shildAmount_); }

void MakeSelfShild::OnAwake() {
  controller_ = mobs::MobController::GetMobController(&gameObject());
  animator_ = gameObject().GetComponent<player::PlayerAnimator>();
}

void MakeSelfShild::OnStart() {
  startedAt_ = TaskClock::Now();
  if (player::PlayerAnimator* animator = animator_.get()) animator->ExplodeAnim();
}

TaskStatus MakeSelfShild::OnUpdate() {
  if (TaskClock::Now() - startedAt_ < kWindUp) return TaskStatus::Running;
  // The amount is read only now, so it is the one the shared variable holds at the end of the
  // wind-up.
  if (mobs::MobController* controller = controller_.get()) controller->MakeSelfShild(shildAmount_.Value());
  return TaskStatus::Success;
}

}  // namespace mobai

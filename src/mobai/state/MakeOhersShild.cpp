/*
 * Stops the mob, holds the CastShield pose for kWindUp seconds and then asks the controller to
 * shield the mob in mobGo. OnStart stamps the time and raises the pose; OnUpdate gives Running
 * until the wind-up is over, then lowers the pose and makes the request.
 */
#include "src/mobai/state/MakeOhersShild.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void MakeOhersShild::Load(engine::bt::TaskReader& reader) {
  reader.Field("shildAmount", shildAmount_);
  reader.Field("mobGo", mobGo_);
}

void MakeOhersShild::OnAwake() {
  controller_ = mobs::MobController::GetMobController(&gameObject());
  animator_ = gameObject().GetComponent<player::PlayerAnimator>();
}

void MakeOhersShild::SetCasting(bool casting) {
  player::PlayerAnimator* animator = animator_.get();
  if (engine::Animator* local = animator ? animator->animator() : nullptr) local->SetBool("CastShield", casting);
}

void MakeOhersShild::OnStart() {
  startedAt_ = TaskClock::Now();
  if (player::PlayerAnimator* animator = animator_.get()) animator->MoveAnim(0, 0);
  SetCasting(true);
}

TaskStatus MakeOhersShild::OnUpdate() {
  // Started at 10.0, an update at 10.5 still waits and one at 10.7 goes on.
  if (TaskClock::Now() - startedAt_ < kWindUp) return TaskStatus::Running;
  SetCasting(false);
  mobs::MobController* controller = controller_.get();
  // mobGo is read only after the wind-up, so the mob it holds at that moment counts; with none,
  // the task succeeds without a request.
  if (engine::GameObject* other = mobGo_.Value().get(); controller && other) controller->MakeOthersShild(shildAmount_.Value(), *other);
  return TaskStatus::Success;
}

}  // namespace mobai

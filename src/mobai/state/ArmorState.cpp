/*
 * Holds the mob in its armour pose with a coroutine that OnStart launches and OnUpdate polls
 * through isComplete_. Armour() raises the protections, waits first for the time and then for the
 * clip's end, and lowers them again. The clip's end arrives through the model's defence event,
 * which drops the pose and sets isAnimEnd_.
 */
#include "src/mobai/state/ArmorState.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobai/ModelEvents.h"
#include "src/mobai/TaskClock.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void ArmorState::Load(engine::bt::TaskReader& reader) {
  reader.Field("stateTime", stateTime_);
  reader.Field("model", model_);
}

void ArmorState::OnStart() {
  // isComplete_ stays false while the coroutine runs, so a start during an armour returns here and
  // the update goes on waiting for the running one.
  if (!isComplete_) return;
  isComplete_ = false;
  health_ = gameObject().GetComponent<player::MobHealth>();
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  buffs_ = gameObject().GetComponent<effects::CurrentBuffs>();
  events_ = ModelEvents(model_, gameObject());
  Unsubscribe();
  if (player::AnimationEventsController* events = events_.get()) {
    subscription_ = events->onDefEnd().Subscribe([this] { OnDefenceEnd(); });
  }
  StartCoroutine(Armour());
}

TaskStatus ArmorState::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine ArmorState::Armour() {
  if (effects::CurrentBuffs* buffs = buffs_.get()) buffs->SetIgnoreConcretteBuffsEnable(true);
  if (player::MobHealth* health = health_.get()) health->SetImmortal(true);
  if (player::PlayerAnimator* animator = animator_.get()) animator->MoveAnim(0, 0);
  // Without a model to tell the clip's end the armour lasts stateTime alone.
  isAnimEnd_ = !events_;
  SetPose(true);
  // The two waits together last as long as the longer one. With stateTime 3, a clip that ends at 2
  // s drops the pose then but the protection stays until 3 s; one that ends at 4 s keeps both
  // until 4 s.
  const float start = TaskClock::Now();
  while (TaskClock::Now() - start < stateTime_.Value()) co_await engine::NextFrame{};
  while (!isAnimEnd_) co_await engine::NextFrame{};
  if (player::MobHealth* health = health_.get()) health->SetImmortal(false);
  isComplete_ = true;
  if (effects::CurrentBuffs* buffs = buffs_.get()) buffs->SetIgnoreConcretteBuffsEnable(false);
}

void ArmorState::OnDefenceEnd() {
  SetPose(false);
  Unsubscribe();
  isAnimEnd_ = true;
}

void ArmorState::SetPose(bool armour) {
  player::PlayerAnimator* animator = animator_.get();
  if (engine::Animator* bones = animator ? animator->animator() : nullptr) bones->SetBool("ArmorState", armour);
}

void ArmorState::Unsubscribe() {
  if (player::AnimationEventsController* events = events_.get(); events && subscription_) events->onDefEnd().Unsubscribe(subscription_);
  // Zero means no subscription, so the destructor can call this after OnDefenceEnd has already
  // done so.
  subscription_ = 0;
}

}  // namespace mobai

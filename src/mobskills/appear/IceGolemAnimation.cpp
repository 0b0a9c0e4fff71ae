/*
 * Drives a boss's model, animator and two shadows through two coroutines, Rise and Die, which both
 * leave the animator off. Play starts the first and the health's death event the second, after
 * stopping a rise under way.
 */
#include "src/mobskills/appear/IceGolemAnimation.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void IceGolemAnimation::Set(Parts parts) {
  model_ = parts.model;
  animator_ = parts.animator;
  shadow1_ = parts.shadow1;
  shadow2_ = parts.shadow2;
  ShowShadows(false);
}

void IceGolemAnimation::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Should this run again on the same component, the old listener has to go first, or one death
  // would be handled twice.
  Unsubscribe();
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      if (rise_) StopCoroutine(rise_);
      rise_ = {};
      // The body shows for its fall even when the rise had not shown it yet.
      if (engine::GameObject* model = model_.get()) model->SetActive(true);
      if (death_) StopCoroutine(death_);
      death_ = StartCoroutine(Die());
    });
  }
}

void IceGolemAnimation::OnDestroy() { Unsubscribe(); }

void IceGolemAnimation::Unsubscribe() {
  // A listener id of 0 means not subscribed, so repeated calls do nothing.
  if (player::MobHealth* health = mobHealth_.get(); health && deathListener_) health->onDie.Unsubscribe(deathListener_);
  deathListener_ = 0;
}

void IceGolemAnimation::Play() {
  const player::MobHealth* health = mobHealth_.get();
  // An appear call that comes after the death must not start Rise, which would hide the fallen
  // body.
  if (health && health->isDead()) return;
  if (rise_) StopCoroutine(rise_);
  rise_ = StartCoroutine(Rise());
}

engine::Routine IceGolemAnimation::Rise() {
  SetAnimatorOn(true);
  ShowShadows(false);
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
  co_await engine::WaitForSeconds{kRiseSeconds};
  SetAnimatorOn(false);
  ShowShadows(true);
  rise_ = {};
}

engine::Routine IceGolemAnimation::Die() {
  SetAnimatorOn(true);
  // The animator may have been resting, so it gets one enabled frame before its trigger.
  co_await engine::NextFrame{};
  if (engine::Animator* animator = animator_.get()) animator->SetTrigger(kDeathTrigger);
  co_await engine::WaitForSeconds{kDeathSeconds};
  SetAnimatorOn(false);
  // A trigger still pending must not play the death when the animator is next enabled.
  if (engine::Animator* animator = animator_.get()) animator->ResetTrigger(kDeathTrigger);
  ShowShadows(false);
  death_ = {};
}

void IceGolemAnimation::ShowShadows(bool on) {
  if (engine::GameObject* shadow = shadow1_.get()) shadow->SetActive(on);
  if (engine::GameObject* shadow = shadow2_.get()) shadow->SetActive(on);
}

void IceGolemAnimation::SetAnimatorOn(bool on) {
  if (engine::Animator* animator = animator_.get()) animator->set_enabled(on);
}

}  // namespace mobskills

/*
 * Links the health component's damage and death signals to animator triggers. The subscriptions
 * last from Awake to OnDestroy, across repeated network instantiations, which only clear the
 * triggers.
 */
#include "src/mobs/DummyAnimator.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

namespace {
constexpr const char* kDamage = "Damage";
constexpr const char* kDeath = "Death";
}  // namespace

void DummyAnimator::Awake() {
  animator_ = GetComponent<engine::Animator>();
  mobHealth_ = GetComponent<player::MobHealth>();
  player::MobHealth* health = mobHealth_.get();
  if (!health) return;
  damageListener_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any*) {
    const player::MobHealth* dummy = mobHealth_.get();
    engine::Animator* animator = animator_.get();
    // A hit reported once the dummy is dead must not set off the hit clip over the death clip.
    if (animator && dummy && !dummy->isDead()) animator->SetTrigger(kDamage);
  });
  deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
    if (engine::Animator* animator = animator_.get()) animator->SetTrigger(kDeath);
  });
}

void DummyAnimator::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (engine::Animator* animator = animator_.get()) {
    // Drops triggers still pending from before, so a dummy put back into play does not start with
    // an old clip.
    animator->ResetTrigger(kDeath);
    animator->ResetTrigger(kDamage);
  }
}

void DummyAnimator::OnDestroy() {
  if (player::MobHealth* health = mobHealth_.get()) {
    // The handlers capture this, so they must not stay subscribed after the component is gone.
    health->onGetDamaged.Unsubscribe(damageListener_);
    health->onDie.Unsubscribe(deathListener_);
  }
}

}  // namespace mobs

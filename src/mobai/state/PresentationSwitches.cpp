/*
 * Switches a mob's particles, animator and behaviour through four short tasks. Each calls the
 * mob's own component for it and succeeds even when that component is missing. EnableParticles
 * also listens between updates: from awake until the mob's death, a control perk on the mob
 * switches its particles off again.
 */
#include "src/mobai/state/PresentationSwitches.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/settings/fx/ParticleController.h"

namespace mobai {

using engine::bt::TaskStatus;

void DisableParticles::Load(engine::bt::TaskReader& reader) { reader.Field("delay", delay_); }

void DisableParticles::OnAwake() { particles_ = gameObject().GetComponent<settings::ParticleController>(); }

TaskStatus DisableParticles::OnUpdate() {
  // The task succeeds at once and leaves the delay to the coroutine, so the tree does not wait for
  // it.
  if (particles_) StartCoroutine(SwitchOffAfter(particles_, delay_));
  return TaskStatus::Success;
}

// Both arguments are copies kept by the coroutine, so it needs no task member after the wait. The
// particles are tested again because they may be gone by then; a delay of zero or less skips the
// wait.
engine::Routine DisableParticles::SwitchOffAfter(engine::Ref<settings::ParticleController> particles, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  if (settings::ParticleController* controller = particles.get()) controller->DisableParticlesNet();
}

void EnableParticles::OnAwake() {
  particles_ = gameObject().GetComponent<settings::ParticleController>();
  perks_ = player::PlayerPerks::GetPlayerPerks(&gameObject());
  health_ = player::Health::GetHealth(&gameObject());
  // Every client hears the stun; the mob's owner alone tells the others.
  if (player::PlayerPerks* perks = perks_.get()) {
    controlHandler_ = perks->onControlPerkApply.Subscribe([this] {
      const auto* view = gameObject().GetComponent<realtime::NetworkView>();
      if (view && view->isMine()) SwitchOff();
    });
  }
  if (player::Health* health = health_.get()) {
    // After death the control handler goes too, so a perk applied to a dead mob sends no
    // switch-off.
    deathHandler_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Unsubscribe(); });
  }
}

// The start asks for the particles off and the update for them on, so a finished run leaves them
// on whatever they were before.
void EnableParticles::OnStart() { SwitchOff(); }

TaskStatus EnableParticles::OnUpdate() {
  if (settings::ParticleController* particles = particles_.get()) particles->EnableParticlesNet();
  return TaskStatus::Success;
}

void EnableParticles::SwitchOff() {
  if (settings::ParticleController* particles = particles_.get()) particles->DisableParticlesNet();
}

void EnableParticles::Unsubscribe() {
  if (player::PlayerPerks* perks = perks_.get(); perks && controlHandler_) perks->onControlPerkApply.Unsubscribe(controlHandler_);
  if (player::Health* health = health_.get(); health && deathHandler_) health->onDie.Unsubscribe(deathHandler_);
  // Cleared so that a second call finds nothing to take off.
  controlHandler_ = 0;
  deathHandler_ = 0;
}

void DisableAnimator::OnAwake() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

TaskStatus DisableAnimator::OnUpdate() {
  if (player::PlayerAnimator* animator = animator_.get()) animator->DisableAnimatorNet();
  return TaskStatus::Success;
}

TaskStatus DisableBehavior::OnUpdate() {
  // Looked up at the update itself, with no reference kept from awake as in the tasks above.
  if (mobs::MobController* controller = mobs::MobController::GetMobController(&gameObject())) controller->DisableBehavior();
  return TaskStatus::Success;
}

}  // namespace mobai

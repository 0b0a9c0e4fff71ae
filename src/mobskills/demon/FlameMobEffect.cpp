/*
 * Ties a mob's trail and particle systems to its health: network creation switches the trail on
 * and subscribes to the death signal, and death drops that subscription and puts the effects out.
 * The health component is looked up in Awake, so that must run before creation for the death to be
 * noticed.
 */
#include "src/mobskills/demon/FlameMobEffect.h"

#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void FlameMobEffect::Set(engine::GameObject* trail, std::vector<engine::ParticleSystem*> particles) {
  trail_ = trail;
  particles_.assign(particles.begin(), particles.end());
}

void FlameMobEffect::Awake() { mobHealth_ = GetComponent<player::MobHealth>(); }

void FlameMobEffect::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (engine::GameObject* trail = trail_.get()) trail->SetActive(true);
  // Drops the listener of an earlier life first; subscribing again would overwrite its id and
  // leave it registered.
  Leave();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  }
}

void FlameMobEffect::OnDie() {
  Leave();
  if (engine::GameObject* trail = trail_.get()) trail->SetActive(false);
  for (const engine::Ref<engine::ParticleSystem>& ref : particles_) {
    if (engine::ParticleSystem* particles = ref.get()) particles->Stop();
  }
}

void FlameMobEffect::OnDestroy() { Leave(); }

void FlameMobEffect::Leave() {
  if (dieListener_ == 0) return;
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
  dieListener_ = 0;
}

}  // namespace mobskills

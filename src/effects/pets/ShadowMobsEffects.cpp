/*
 * Wraps a shadow's appearance and death in smoke. Instantiation starts one timed routine and the
 * health's onDie signal starts the other, and whichever comes later replaces the one still
 * running.
 */
#include "src/effects/pets/ShadowMobsEffects.h"

#include "engine/GameObject.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetModelController.h"

namespace effects {

void ShadowMobsEffects::Awake() {
  modelController_ = GetComponent<PetModelController>();
  health_ = GetComponent<PetHealth>();
  if (PetHealth* health = health_.get()) {
    dieHandler_ = health->onDie.Subscribe([this](player::Health* h, engine::Vector3 force) { OnShadowDie(h, force); });
  }
}

void ShadowMobsEffects::OnDestroy() {
  if (PetHealth* health = health_.get(); health && dieHandler_) health->onDie.Unsubscribe(dieHandler_);
  dieHandler_ = 0;
}

void ShadowMobsEffects::SetSmoke(bool on) {
  if (engine::GameObject* fx = smokeFx_.get()) fx->SetActive(on);
}

void ShadowMobsEffects::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (smoke_) StopCoroutine(smoke_);
  smoke_ = StartCoroutine(Appear());
}

// Smoke starts at 0 s, the model shows at 0.1 s inside it, and the smoke ends at 2.1 s.
engine::Routine ShadowMobsEffects::Appear() {
  SetSmoke(true);
  co_await engine::WaitForSeconds{kShowDelay};
  if (PetModelController* model = modelController_.get()) model->ShowModel(0);
  co_await engine::WaitForSeconds{kSmokeSeconds};
  SetSmoke(false);
  smoke_ = {};
}

void ShadowMobsEffects::OnShadowDie(player::Health*, engine::Vector3) {
  if (PetModelController* model = modelController_.get()) model->HideModel();
  // Without this stop, a shadow killed within its first 0.1 s would be shown again by Appear, and
  // a later death could have its smoke cut short.
  if (smoke_) StopCoroutine(smoke_);
  smoke_ = StartCoroutine(Vanish());
}

engine::Routine ShadowMobsEffects::Vanish() {
  SetSmoke(true);
  co_await engine::WaitForSeconds{kSmokeSeconds};
  SetSmoke(false);
  smoke_ = {};
}

}  // namespace effects

/*
 * Switches a falling rock's model, particles and whistle together, while its position is left to
 * whoever drives it. Run begins a flight, Stop ends it and books the return to the pool, and
 * OnDespawned ends the flight state and the sound when the object goes back another way.
 */
#include "src/mobai/meteor/MeteorController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "src/core/pools/PoolsManager.h"
#include "src/settings/fx/ParticleController.h"

namespace mobai {

void MeteorController::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &MeteorController::OnDespawned); }

void MeteorController::SetLooks(engine::GameObject* meteorModel, settings::ParticleController* particleController) {
  meteorModel_ = meteorModel;
  particleController_ = particleController;
}

void MeteorController::Run() {
  flying_ = true;
  if (engine::GameObject* model = meteorModel_.get()) model->SetActive(true);
  if (settings::ParticleController* particles = particleController_.get()) particles->EnablePaticles();
  // Ends a whistle left from an earlier Run: flySound_ holds a single handle, and overwriting it
  // would lose the means to stop the old sound.
  StopSound();
  if (engine::AudioManager::Exists()) flySound_ = engine::AudioManager::Get().Play(kFlySound, &transform());
}

void MeteorController::Stop() {
  flying_ = false;
  if (engine::GameObject* model = meteorModel_.get()) model->SetActive(false);
  if (settings::ParticleController* particles = particleController_.get()) particles->DisableParticles();
  StopSound();
  core::PoolsManager::Despawn(&gameObject(), kDespawnDelay);
}

void MeteorController::OnDespawned() {
  // Taken back mid-flight (its zone went first): it must not whistle on in the pool.
  flying_ = false;
  StopSound();
}

// Dropping the handle makes a repeated call do nothing, as when OnDespawned follows Stop.
void MeteorController::StopSound() {
  if (engine::PlayingSound* sound = flySound_.get()) sound->Stop();
  flySound_.reset();
}

}  // namespace mobai

/*
 * Shows a projectile's parts by projectileFxQuality and lets its owner show and hide them for each
 * flight. Apply copies the setting into projectileSettings_, and ShowFx and HideFx choose by that
 * copy. Setup has to come before those calls, since it supplies the objects, the particle lists
 * and the default scale. Outside low quality, HideFx works on the particle systems and leaves the
 * high object itself active.
 */
#include "src/settings/quality/ProjectileQuality.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/effects/ParticleSystem.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/settings/GameQualityController.h"

namespace settings {
namespace {

void ShowProjectilePart(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void ProjectileQuality::Setup(engine::GameObject* glowFx, engine::GameObject* highQualityFx, engine::GameObject* lowQualityFx,
                              Particles mainParticles, Particles tailParticles) {
  glowFx_ = glowFx;
  highQualityFx_ = highQualityFx;
  lowQualityFx_ = lowQualityFx;
  mainParticles_ = std::move(mainParticles);
  tailParticles_ = std::move(tailParticles);
  // Must be read while the low object has its normal scale: a Setup after ChangeLowFxScale would
  // record 0.7 as the default. Without a low object the default stays 1.
  if (lowQualityFx_) defaultLowQualityFxScale_ = lowQualityFx_->transform().localScale();
  Apply();
}

void ProjectileQuality::Awake() {
  subs_.Add<OnGameQualityChangeEvent>(this, &ProjectileQuality::Apply);
  Apply();
}

// Switches off the high object alone; ShowHigh, or an Apply at either high setting, turns it on
// again.
void ProjectileQuality::OnDisable() { ShowProjectilePart(highQualityFx_, false); }

void ProjectileQuality::Apply(const core::Untyped&) {
  projectileSettings_ = GameQualityController::settings().projectileFxQuality;
  switch (projectileSettings_) {
    case ProjectileFxQuality::highQualityWithoutGlow:
      ShowProjectilePart(lowQualityFx_, false);
      ShowProjectilePart(glowFx_, false);
      ShowProjectilePart(highQualityFx_, true);
      break;
    case ProjectileFxQuality::lowQuality:
      ShowProjectilePart(lowQualityFx_, true);
      ShowProjectilePart(glowFx_, false);
      ShowProjectilePart(highQualityFx_, false);
      break;
    case ProjectileFxQuality::highQuality:
      ShowProjectilePart(lowQualityFx_, false);
      ShowProjectilePart(glowFx_, true);
      ShowProjectilePart(highQualityFx_, true);
      break;
  }
}

// Undoes both ways of hiding: OnDisable switches off the high object, while HideFx deactivates the
// main particles' objects and stops the tails from emitting.
void ProjectileQuality::ShowHigh() {
  ShowProjectilePart(highQualityFx_, true);
  for (const engine::Ref<engine::ParticleSystem>& particles : mainParticles_) {
    if (!particles) continue;
    particles->gameObject().SetActive(true);
    particles->set_emissionEnabled(true);
  }
  for (const engine::Ref<engine::ParticleSystem>& particles : tailParticles_) {
    if (particles) particles->set_emissionEnabled(true);
  }
}

void ProjectileQuality::ShowFx() {
  const net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  // The call is dropped, not postponed, so the caller has to call ShowFx again to get the effects.
  // Without a network manager they are shown at once.
  if (network && network->IsPauseDelay()) return;
  switch (projectileSettings_) {
    // The glow and high objects need no change here, because Apply switched them off when it
    // stored lowQuality.
    case ProjectileFxQuality::lowQuality:
      ShowProjectilePart(lowQualityFx_, true);
      break;
    case ProjectileFxQuality::highQualityWithoutGlow:
      ShowHigh();
      ShowProjectilePart(glowFx_, false);
      break;
    case ProjectileFxQuality::highQuality:
      ShowHigh();
      ShowProjectilePart(glowFx_, true);
      break;
  }
}

void ProjectileQuality::HideFx() {
  if (projectileSettings_ == ProjectileFxQuality::lowQuality) {
    ShowProjectilePart(lowQualityFx_, false);
    return;
  }
  for (const engine::Ref<engine::ParticleSystem>& particles : mainParticles_) {
    if (particles) particles->gameObject().SetActive(false);
  }
  // The tails keep their objects active and only stop emitting, so particles already released are
  // not cut off as the main ones are.
  for (const engine::Ref<engine::ParticleSystem>& particles : tailParticles_) {
    if (particles) particles->set_emissionEnabled(false);
  }
}

void ProjectileQuality::ChangeLowFxScale() {
  // Sets an absolute scale, not a factor: a low object of scale 2 goes to 0.7, not 1.4, and
  // ReturnDefaultScaleLowQualityFx brings it back to 2.
  if (lowQualityFx_) lowQualityFx_->transform().set_localScale(engine::Vector3(kLaunchLowScale));
}

void ProjectileQuality::ReturnDefaultScaleLowQualityFx() {
  if (lowQualityFx_) lowQualityFx_->transform().set_localScale(defaultLowQualityFxScale_);
}

}  // namespace settings

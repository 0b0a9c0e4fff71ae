#include "src/settings/quality/ProjectileQuality.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/effects/ParticleSystem.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/settings/GameQualityController.h"

namespace settings {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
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
  if (lowQualityFx_) defaultLowQualityFxScale_ = lowQualityFx_->transform().localScale();
  Apply();
}

void ProjectileQuality::Awake() {
  subs_.Add<OnGameQualityChangeEvent>(this, &ProjectileQuality::Apply);
  Apply();
}

void ProjectileQuality::OnDisable() { SetActive(highQualityFx_, false); }

void ProjectileQuality::Apply(const core::Untyped&) {
  projectileSettings_ = GameQualityController::settings().projectileFxQuality;
  switch (projectileSettings_) {
    case ProjectileFxQuality::highQualityWithoutGlow:
      SetActive(lowQualityFx_, false);
      SetActive(glowFx_, false);
      SetActive(highQualityFx_, true);
      break;
    case ProjectileFxQuality::lowQuality:
      SetActive(lowQualityFx_, true);
      SetActive(glowFx_, false);
      SetActive(highQualityFx_, false);
      break;
    case ProjectileFxQuality::highQuality:
      SetActive(lowQualityFx_, false);
      SetActive(glowFx_, true);
      SetActive(highQualityFx_, true);
      break;
  }
}

void ProjectileQuality::ShowHigh() {
  SetActive(highQualityFx_, true);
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
  if (network && network->IsPauseDelay()) return;
  switch (projectileSettings_) {
    case ProjectileFxQuality::lowQuality:
      SetActive(lowQualityFx_, true);
      break;
    case ProjectileFxQuality::highQualityWithoutGlow:
      ShowHigh();
      SetActive(glowFx_, false);
      break;
    case ProjectileFxQuality::highQuality:
      ShowHigh();
      SetActive(glowFx_, true);
      break;
  }
}

void ProjectileQuality::HideFx() {
  if (projectileSettings_ == ProjectileFxQuality::lowQuality) {
    SetActive(lowQualityFx_, false);
    return;
  }
  for (const engine::Ref<engine::ParticleSystem>& particles : mainParticles_) {
    if (particles) particles->gameObject().SetActive(false);
  }
  for (const engine::Ref<engine::ParticleSystem>& particles : tailParticles_) {
    if (particles) particles->set_emissionEnabled(false);
  }
}

void ProjectileQuality::ChangeLowFxScale() {
  if (lowQualityFx_) lowQualityFx_->transform().set_localScale(engine::Vector3(kLaunchLowScale));
}

void ProjectileQuality::ReturnDefaultScaleLowQualityFx() {
  if (lowQualityFx_) lowQualityFx_->transform().set_localScale(defaultLowQualityFxScale_);
}

}  // namespace settings

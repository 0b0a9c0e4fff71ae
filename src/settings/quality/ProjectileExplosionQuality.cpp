/*
 * Shows one of two explosion objects as projectileExplosionFxQuality says. Setup and Awake both
 * call Apply, and later quality changes reach it through the subscription made in Awake.
 */
#include "src/settings/quality/ProjectileExplosionQuality.h"

#include "engine/GameObject.h"
#include "src/settings/GameQualityController.h"

namespace settings {

void ProjectileExplosionQuality::Setup(engine::GameObject* highQualityFx, engine::GameObject* lowQualityFx) {
  highQualityFx_ = highQualityFx;
  lowQualityFx_ = lowQualityFx;
  Apply();
}

void ProjectileExplosionQuality::Awake() {
  subs_.Add<OnGameQualityChangeEvent>(this, &ProjectileExplosionQuality::Apply);
  Apply();
}

void ProjectileExplosionQuality::Apply(const core::Untyped&) {
  // Both forms are required, unlike in FxQuality: with one absent, the other is left as it is.
  // This also covers an Awake that runs before Setup.
  if (!highQualityFx_ || !lowQualityFx_) return;
  switch (GameQualityController::settings().projectileExplosionFxQuality) {
    case ProjectileExplosionFxQuality::lowQuality:
      lowQualityFx_->SetActive(true);
      highQualityFx_->SetActive(false);
      break;
    case ProjectileExplosionFxQuality::highQuality:
      lowQualityFx_->SetActive(false);
      highQualityFx_->SetActive(true);
      break;
    case ProjectileExplosionFxQuality::noFx:
      break;
  }
}

}  // namespace settings

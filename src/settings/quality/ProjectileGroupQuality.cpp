/*
 * Switches three lists of projectile parts on or off by projectileFxQuality. Setup takes over the
 * lists and applies the setting at once, and Awake subscribes to later changes; empty entries are
 * skipped.
 */
#include "src/settings/quality/ProjectileGroupQuality.h"

#include "engine/GameObject.h"
#include "src/settings/GameQualityController.h"

namespace settings {
namespace {

void SetGroupActive(const ProjectileGroupQuality::Objects& objects, bool active) {
  for (const engine::Ref<engine::GameObject>& go : objects) {
    if (go) go->SetActive(active);
  }
}

}  // namespace

void ProjectileGroupQuality::Setup(Objects glowFxs, Objects highQualityFxs, Objects lowQualityFxs) {
  glowFxs_ = std::move(glowFxs);
  highQualityFxs_ = std::move(highQualityFxs);
  lowQualityFxs_ = std::move(lowQualityFxs);
  Apply();
}

void ProjectileGroupQuality::Awake() {
  subs_.Add<OnGameQualityChangeEvent>(this, &ProjectileGroupQuality::Apply);
  Apply();
}

void ProjectileGroupQuality::Apply(const core::Untyped&) {
  const ProjectileFxQuality quality = GameQualityController::settings().projectileFxQuality;
  // Under lowQuality only the low list is on, under highQuality the glow and high lists, and under
  // highQualityWithoutGlow the high list alone. That is why the high list is tested with != and
  // the glow list with ==.
  SetGroupActive(lowQualityFxs_, quality == ProjectileFxQuality::lowQuality);
  SetGroupActive(glowFxs_, quality == ProjectileFxQuality::highQuality);
  SetGroupActive(highQualityFxs_, quality != ProjectileFxQuality::lowQuality);
}

}  // namespace settings

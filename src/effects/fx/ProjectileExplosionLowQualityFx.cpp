/*
 * Plays a short flash through a coroutine started by OnEnable, which first resets the scale and
 * sprite so that a reused object does not begin where the last flash ended.
 */
#include "src/effects/fx/ProjectileExplosionLowQualityFx.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/MeshShape.h"

namespace effects {

void ProjectileExplosionLowQualityFx::SetSprite(engine::MeshShape* sprite) { sprite_ = sprite; }

void ProjectileExplosionLowQualityFx::OnEnable() {
  if (flash_) StopCoroutine(flash_);
  SetScale(startScale_);
  ShowSprite(true);
  flash_ = StartCoroutine(Flash());
}

engine::Routine ProjectileExplosionLowQualityFx::Flash() {
  for (float t = 0; t < kDuration; t += engine::Time::deltaTime()) {
    // With the default scales 1 and 3, halfway through (0.075 s) this gives 1 + 2 * 0.5 = 2.
    SetScale(startScale_ + (endScale_ - startScale_) * t / kDuration);
    co_await engine::NextFrame{};
  }
  SetScale(endScale_);
  ShowSprite(false);
  flash_ = {};
}

void ProjectileExplosionLowQualityFx::SetScale(float scale) { transform().set_localScale(engine::Vector3(scale)); }

void ProjectileExplosionLowQualityFx::ShowSprite(bool shown) {
  // The sprite is held by reference and may be unset; the scale still runs then.
  if (engine::MeshShape* sprite = sprite_.get()) sprite->set_enabled(shown);
}

}  // namespace effects

/*
 * Runs one rim glow at a time over the outfit's renderers. Glow reads the outfit's own rim, sets
 * the flash and blends back frame by frame. ShowFx and ForceStopFx both cut a running glow short
 * by writing the saved rim back.
 */
#include "src/effects/fx/HeroSelectFxController.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"

namespace effects {

void HeroSelectFxController::SetDress(std::vector<engine::Renderer*> dress) { dress_.assign(dress.begin(), dress.end()); }

void HeroSelectFxController::ShowFx() {
  // A glow restarted midway would take its own half-faded rim for the outfit's.
  if (glow_) {
    StopCoroutine(glow_);
    SetRim(oldColor_, oldPower_);
  }
  started_ = true;
  glow_ = StartCoroutine(Glow());
}

void HeroSelectFxController::ForceStopFx() {
  // Before the first glow the saved rim holds nothing read from the outfit, so it must not be
  // written to it.
  if (!started_) return;
  if (glow_) StopCoroutine(glow_);
  glow_ = {};
  SetRim(oldColor_, oldPower_);
}

engine::Routine HeroSelectFxController::Glow() {
  // One pair for the whole outfit: the last material read wins.
  for (const auto& renderer : dress_) {
    if (!renderer || !renderer->material().HasProperty(kRimColor)) continue;
    oldColor_ = renderer->material().GetColor(kRimColor);
    oldPower_ = renderer->material().GetFloat(kRimPower);
  }
  SetRim(color_, kFlashPower);
  co_await engine::NextFrame{};
  const float start = engine::Time::time();
  while (engine::Time::time() < start + fxDuration_) {
    // With a duration of 0.3 and an own power of 2.5, t is 0.5 at 0.14 s and the power is 1.5. A
    // zero duration skips the loop, so nothing divides by it.
    const float t = std::clamp((engine::Time::time() - start + 0.01f) / fxDuration_, 0.0f, 1.0f);
    SetRim(color_ + (oldColor_ - color_) * t, kFlashPower + t * (oldPower_ - kFlashPower));
    co_await engine::NextFrame{};
  }
  SetRim(oldColor_, oldPower_);
  glow_ = {};
}

void HeroSelectFxController::SetRim(engine::Color color, float power) {
  for (const auto& renderer : dress_) {
    if (!renderer) continue;
    engine::Material& material = renderer->material();
    if (!material.HasProperty(kRimColor)) continue;
    material.SetColor(kRimColor, color);
    material.SetFloat(kRimPower, power);
  }
}

}  // namespace effects

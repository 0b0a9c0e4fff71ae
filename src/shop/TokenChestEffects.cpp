/*
 * Animates a token chest and its notice by chaining calls to one scaling coroutine. The chest's
 * Awake must run before a bounce, because it records the size the bounce starts from and returns
 * to. The notice is hidden and shown through its canvas group's alpha, and isPlaying_ keeps a
 * second run from starting over the first.
 */
#include "src/shop/TokenChestEffects.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/run/SceneChanger.h"
#include "src/shop/FlyingIcon.h"

namespace shop {
namespace {
// Scales uniformly from `from` to `to` over `time` seconds, one step a frame.
engine::Routine ScaleTokenChestPart(engine::Transform& target, float from, float to, float time) {
  // A time of zero or less skips the loop, and with it the division, and goes straight to the
  // final size.
  for (float t = 0; t < time;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    // The last frame usually overshoots, so k is clamped: with time 0.3 and t 0.32 it is 1, not
    // 1.07.
    const float k = std::min(1.0f, t / time);
    const float s = from + (to - from) * k;
    target.set_localScale({s, s, s});
  }
  target.set_localScale({to, to, to});
}
}  // namespace

// Only x is read, since the scaling here is uniform.
void TokenChestAnimation::Awake() { startScale_ = transform().localScale().x; }

void TokenChestAnimation::PlayCanOpenAnimation(bool playOneTime) {
  if (playOneTime && canOpenAnimationPlayed_) return;
  // During a scene fade just the sound is dropped; the bounce still runs and counts as played.
  if (!run::SceneChanger::IsFading()) FlyingIcon::PlaySound("canOpenTokenChest");
  canOpenAnimationPlayed_ = true;
  StartCoroutine(Bounce());
}

engine::Routine TokenChestAnimation::Bounce() {
  // The peak is an absolute scale of 1.2, not a multiple of startScale_.
  co_await ScaleTokenChestPart(transform(), startScale_, scale, increaseScaleTime);
  co_await ScaleTokenChestPart(transform(), scale, startScale_, returnScaleTime);
}

void TokenChestNotification::BindWidgets(engine::WidgetTable& t) { t.Widget("", &TokenChestNotification::canvasGroup_); }

void TokenChestNotification::Awake() { canvasGroup_->set_alpha(0); }

bool TokenChestNotification::isShown() const { return canvasGroup_->alpha() > 0; }

void TokenChestNotification::PlayAppearAnimation() {
  // The flag stays set until the end of Appear, about 2.5 s: 0.2 to grow, 0.1 to settle, 2 of
  // waiting and 0.2 to shrink.
  if (isPlaying_) return;
  isPlaying_ = true;
  transform().set_localScale({startScale, startScale, startScale});
  canvasGroup_->set_alpha(1);
  FlyingIcon::PlaySound("chestTooltip");
  StartCoroutine(Appear());
}

engine::Routine TokenChestNotification::Appear() {
  co_await ScaleTokenChestPart(transform(), startScale, maxScale, scaleTime);
  co_await ScaleTokenChestPart(transform(), maxScale, 1.0f, 0.1f);
  co_await engine::WaitForSeconds{2.0f};
  co_await ScaleTokenChestPart(transform(), 1.0f, startScale, scaleTime);
  canvasGroup_->set_alpha(0);
  isPlaying_ = false;
}

}  // namespace shop

/*
 * Update advances a clock that wraps at the duration, and Show computes scale and alpha afresh
 * from the fraction passed, so no error builds up in either.
 */
#include "src/ui/widgets/TutorialGlowAnimation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

void TutorialGlowAnimation::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) engine::Log::Error("TutorialGlowAnimation on '" + gameObject().name() + "' has no canvas group");
}

void TutorialGlowAnimation::OnEnable() {
  elapsed_ = 0;
  Show(0);
}

void TutorialGlowAnimation::Update() {
  // Zero cannot be divided by below; the glow then holds the pose it has.
  if (duration_ <= 0) return;
  // The remainder carries over: with a duration of 1, 0.95 plus a step of 0.1 gives 0.05.
  elapsed_ = std::fmod(elapsed_ + engine::Time::deltaTime(), duration_);
  Show(elapsed_ / duration_);
}

void TutorialGlowAnimation::Show(float fraction) {
  const float eased = engine::EaseValue(engine::Ease::OutQuad, fraction);
  // OutQuad turns a fraction of 0.5 into 0.75, so the default end scale gives 1.375 and alpha is
  // 0.25.
  transform().set_localScale(engine::Vector3(1.0f) + (endScale_ - engine::Vector3(1.0f)) * eased);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1.0f - eased);
}

}  // namespace ui

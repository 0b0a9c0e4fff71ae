/*
 * Computes the pulse's scale afresh from a wrapping clock in Update, while OnEnable and OnDisable
 * put back the rest scale that Awake read.
 */
#include "src/ui/widgets/ChangeScaleAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"

namespace ui {

namespace {

constexpr float kHold = 0.1f;

}  // namespace

void ChangeScaleAnimation::Awake() { startScale_ = transform().localScale().x; }

void ChangeScaleAnimation::OnEnable() {
  elapsed_ = 0;
  transform().set_localScale(engine::Vector3(startScale_));
}

void ChangeScaleAnimation::OnDisable() { transform().set_localScale(engine::Vector3(startScale_)); }

void ChangeScaleAnimation::Update() {
  // Out to maxScale, hold, back to rest, hold.
  const float leg = time_ + kHold;
  // With the default 0.5 s time a leg is 0.6 s and the cycle 1.2 s, so 1.3 s wraps to 0.1 s.
  elapsed_ = std::fmod(elapsed_ + engine::Time::deltaTime(), 2 * leg);
  const bool growing = elapsed_ < leg;
  const float into = growing ? elapsed_ : elapsed_ - leg;
  // Capping at 1 makes the hold. A time of 0 jumps straight to the target and avoids a division by
  // zero.
  const float eased = time_ > 0 ? engine::EaseValue(engine::Ease::OutQuad, std::min(1.0f, into / time_)) : 1.0f;
  const float from = growing ? startScale_ : maxScale_;
  const float to = growing ? maxScale_ : startScale_;
  transform().set_localScale(engine::Vector3(from + (to - from) * eased));
}

}  // namespace ui

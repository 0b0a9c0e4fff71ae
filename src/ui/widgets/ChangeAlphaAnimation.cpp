/*
 * Steps a sawing alpha value in FixedUpdate and writes it to the canvas group found in Awake;
 * OnEnable restarts the blink from 0. Without a group the steps do nothing.
 */
#include "src/ui/widgets/ChangeAlphaAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

void ChangeAlphaAnimation::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) engine::Log::Error("ChangeAlphaAnimation on '" + gameObject().name() + "' has no canvas group");
}

void ChangeAlphaAnimation::OnEnable() {
  alpha_ = 0;
  rising_ = true;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(alpha_);
}

void ChangeAlphaAnimation::FixedUpdate() {
  engine::CanvasGroup* group = canvasGroup_.get();
  if (!group) return;
  const float step = engine::Time::fixedDeltaTime() * speed_;
  if (rising_) {
    alpha_ += step;
    // At speed 1 and a 0.02 s step, the alpha takes about 50 steps to rise before the direction
    // flips.
    rising_ = alpha_ < 1.0f;
  } else {
    alpha_ -= step;
    rising_ = alpha_ <= 0.0f;
  }
  group->set_alpha(alpha_);
}

}  // namespace ui

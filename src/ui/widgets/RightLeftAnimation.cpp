/*
 * Computes the widget's anchored x from a cycle clock, in a rightward and a return part. Awake
 * records the rest position and OnEnable the current one, which serves as the starting point until
 * the first cycle ends.
 */
#include "src/ui/widgets/RightLeftAnimation.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/widgets/OwnRect.h"

namespace ui {

void RightLeftAnimation::Awake() {
  if (engine::RectTransform* rect = OwnRect(*this)) startPosX_ = rect->anchoredPosition().x;
}

void RightLeftAnimation::OnEnable() {
  elapsed_ = 0;
  if (engine::RectTransform* rect = OwnRect(*this)) fromX_ = rect->anchoredPosition().x;
}

void RightLeftAnimation::Update() {
  engine::RectTransform* rect = OwnRect(*this);
  const float cycle = rightTime_ + leftTime_;
  if (!rect || cycle <= 0) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= cycle) {
    // Keeps the surplus so the rhythm doesn't drift: with a cycle of 1.5, 1.6 becomes 0.1.
    elapsed_ = std::fmod(elapsed_, cycle);
    // Every sway after the first sets out from the rest.
    fromX_ = startPosX_;
  }
  const float right = startPosX_ + static_cast<float>(value_);
  float x = right;
  if (elapsed_ < rightTime_) {
    // This branch implies a positive rightTime, so the division is sound. With the defaults, 0.25
    // s is half the way in time and 7.5 of 10 in distance.
    x = fromX_ + (right - fromX_) * engine::EaseValue(engine::Ease::OutQuad, elapsed_ / rightTime_);
  } else if (leftTime_ > 0) {
    x = right + (startPosX_ - right) * engine::EaseValue(engine::Ease::OutQuad, (elapsed_ - rightTime_) / leftTime_);
  }
  engine::Vector2 position = rect->anchoredPosition();
  position.x = x;
  rect->set_anchoredPosition(position);
}

}  // namespace ui

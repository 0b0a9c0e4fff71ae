/*
 * Sets the widget's anchored y from a clock that restarts at each enable, subtracting an eased
 * share of endPosY from the height recorded in Awake.
 */
#include "src/ui/widgets/MooveDown.h"

#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "src/ui/widgets/OwnRect.h"

namespace ui {

void MooveDown::Awake() {
  if (engine::RectTransform* rect = OwnRect(*this)) startPosY_ = rect->anchoredPosition().y;
}

void MooveDown::OnEnable() {
  elapsed_ = 0;
  sliding_ = true;
  Place(startPosY_);
}

void MooveDown::Update() {
  if (!sliding_) return;
  elapsed_ += engine::Time::deltaTime();
  // A downTime of zero or less counts as finished, so the first Update lands on the end.
  const float done = downTime_ > 0 ? elapsed_ / downTime_ : 1.0f;
  sliding_ = done < 1.0f;
  // The last step uses exactly 1, so a long frame can't overshoot: from 100 with endPosY 2 it ends
  // at 98.
  Place(startPosY_ - endPosY_ * engine::EaseValue(engine::Ease::OutQuad, sliding_ ? done : 1.0f));
}

void MooveDown::Place(float y) {
  engine::RectTransform* rect = OwnRect(*this);
  if (!rect) return;
  engine::Vector2 position = rect->anchoredPosition();
  position.y = y;
  rect->set_anchoredPosition(position);
}

}  // namespace ui

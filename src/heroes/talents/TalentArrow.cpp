/*
 * Moves the object up and down in an endless tween: Awake keeps the resting height, OnEnable
 * builds the loop from it, and OnDisable ends the loop and puts the height back.
 */
#include "src/heroes/talents/TalentArrow.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace heroes {

void TalentArrow::Awake() {
  rectTransform_ = GetComponent<engine::RectTransform>();
  // Read once, before any bobbing, so a height in mid-swing is never taken for the resting one.
  if (rectTransform_) startPosY_ = rectTransform_->anchoredPosition().y;
}

void TalentArrow::OnEnable() {
  engine::RectTransform* rect = rectTransform_.get();
  if (!rect) return;
  sequence_ = engine::Tweens::NewSequence();
  // Both targets are absolute: from a resting 20 the arrow goes to 30 and back to 20, so repeated
  // loops do not drift.
  std::shared_ptr<engine::Tween> up = engine::UiTweens::AnchorPosY(*rect, startPosY_ + kUpValue, kUpTime);
  up->SetEase(engine::Ease::OutQuad);
  std::shared_ptr<engine::Tween> down = engine::UiTweens::AnchorPosY(*rect, startPosY_, kDownTime);
  down->SetEase(engine::Ease::OutQuad);
  sequence_->Append(up);
  sequence_->Append(down);
  sequence_->SetLoops(-1).SetLink(*this);
}

// Killed where it is: the next enable bobs from the resting height again.
void TalentArrow::OnDisable() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  if (engine::RectTransform* rect = rectTransform_.get()) {
    rect->set_anchoredPosition(engine::Vector2(rect->anchoredPosition().x, startPosY_));
  }
}

}  // namespace heroes

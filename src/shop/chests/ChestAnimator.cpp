/*
 * Plays the lid's opening as a tween sequence and emits onOpenAnimationEnd when it completes.
 */
#include "src/shop/chests/ChestAnimator.h"

#include "engine/MethodTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace shop {

// How far the lid rises and tips back when the chest opens.
constexpr float kLidRise = 70.0f;
constexpr float kLidTilt = 35.0f;

void ChestAnimator::BindMethods(engine::MethodTable& t) {
  t.Method("OnOpenAnimationEnd", &ChestAnimator::OnOpenAnimationEnd);
  t.Method("OnOpenAnimationPoint", &ChestAnimator::OnOpenAnimationPoint);
}

void ChestAnimator::OpenChestAnimation() {
  // Nothing here sets isOpen_ back, so the lid opens once in the component's life and later calls
  // emit no further signal.
  if (isOpen_) return;
  isOpen_ = true;
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
  if (rect) {
    sequence->Append(engine::UiTweens::AnchorPosY(*rect, rect->anchoredPosition().y + kLidRise, kOpenTime));
    // Joined, not appended, so rise and tilt run together: a lid at y 10 reaches 80 as it finishes
    // tilting.
    sequence->Join(engine::UiTweens::RotateZ(*rect, kLidTilt, kOpenTime));
  } else {
    // Without a RectTransform nothing moves, but the same time passes and the end signal still
    // comes.
    sequence->AppendInterval(kOpenTime);
  }
  sequence->AppendCallback([this] {
    // Cleared before the signal, so a handler that destroys the chest leaves OnDestroy no sequence
    // to kill from inside its own callback.
    opening_.reset();
    OnOpenAnimationEnd();
  });
  opening_ = sequence;
}

void ChestAnimator::OnDestroy() {
  onOpenAnimationEnd_.UnsubscribeAll();
  // The sequence's callback captures this, so it must not run after the component is gone.
  if (opening_ && opening_->IsActive()) opening_->Kill();
  opening_.reset();
}

}  // namespace shop

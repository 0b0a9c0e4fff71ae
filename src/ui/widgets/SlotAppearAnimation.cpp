/*
 * Play restarts the pop from nothing: it stops the tweens of an earlier call, sets scale and alpha
 * to zero, then runs a fade beside a two-step scale sequence. The group is looked up in Awake;
 * without it only the scale moves.
 */
#include "src/ui/widgets/SlotAppearAnimation.h"

#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace ui {

void SlotAppearAnimation::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) engine::Log::Error("SlotAppearAnimation on '" + gameObject().name() + "' has no canvas group");
}

void SlotAppearAnimation::Play(std::function<void()> onEnd) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("totalTokens");
  // Both old tweens go first, or they would keep writing scale and alpha against the new ones.
  if (fade_) fade_->Kill();
  if (sequence_) sequence_->Kill();
  fade_.reset();
  transform().set_localScale(engine::Vector3(0.0f));
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(0.0f);
    fade_ = engine::UiTweens::Fade(*group, 1.0f, appearTime_);
  }
  auto sequence = engine::Tweens::NewSequence();
  // With the default timing the scale reaches 1.2 at 0.25 s, as the fade ends, and 1 at 0.5 s,
  // when onEnd runs.
  sequence->Append(engine::Tweens::Scale(transform(), maxScale_, appearTime_));
  sequence->Append(engine::Tweens::Scale(transform(), 1.0f, appearTime_));
  if (onEnd) sequence->AppendCallback(std::move(onEnd));
  sequence->SetLink(*this);
  sequence_ = std::move(sequence);
}

}  // namespace ui

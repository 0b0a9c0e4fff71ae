/*
 * The tip grows from its start scale past its final size, settles, and only then lights its glows.
 * Start plays this once, and PlayAppearAnimation can be called again to replay the sound and the
 * scaling from the beginning.
 */
#include "src/ui/widgets/TutorialTipAnimation.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace ui {

void TutorialTipAnimation::SetGlows(engine::GameObject* glow, engine::GameObject* oneMoreGlow) {
  glow_ = glow;
  oneMoreGlow_ = oneMoreGlow;
}

// At Start rather than Awake, so the glows set after creation are hidden too.
void TutorialTipAnimation::Start() {
  if (engine::GameObject* glow = glow_.get()) glow->SetActive(false);
  PlayAppearAnimation();
}

void TutorialTipAnimation::PlayAppearAnimation() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("tutorialTip");
  // An earlier sequence would fight the new one over the scale, and its callback would light the
  // glows too soon.
  if (sequence_) sequence_->Kill();
  transform().set_localScale(startScale_);
  sequence_ = engine::Tweens::NewSequence();
  sequence_->Append(engine::Tweens::Scale(transform(), maxScale_, scaleTime_));
  // The settling step has a fixed 0.1 s; only the growth follows scaleTime_.
  sequence_->Append(engine::Tweens::Scale(transform(), endScale_, 0.1f));
  // The callback runs later, so it reaches the tip through a Ref and gives up if the tip is gone.
  sequence_->AppendCallback([self = engine::Ref<TutorialTipAnimation>(this)] {
    TutorialTipAnimation* tip = self.get();
    if (!tip) return;
    if (engine::GameObject* glow = tip->glow_.get()) glow->SetActive(true);
    if (engine::GameObject* glow = tip->oneMoreGlow_.get()) glow->SetActive(true);
  });
  sequence_->SetLink(*this);
}

}  // namespace ui

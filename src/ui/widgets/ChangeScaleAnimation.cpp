#include "src/ui/widgets/ChangeScaleAnimation.h"

#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace ui {

namespace {

constexpr float kHold = 0.1f;

}  // namespace

void ChangeScaleAnimation::Awake() { startScale_ = transform().localScale().x; }

void ChangeScaleAnimation::OnEnable() {
  transform().set_localScale(engine::Vector3(startScale_));
  Pulse(true);
}

void ChangeScaleAnimation::OnDisable() {
  Stop();
  transform().set_localScale(engine::Vector3(startScale_));
}

void ChangeScaleAnimation::OnDestroy() { Stop(); }

void ChangeScaleAnimation::Pulse(bool grow) {
  sequence_ = engine::Tweens::NewSequence();
  sequence_->Append(engine::Tweens::Scale(transform(), grow ? maxScale_ : startScale_, time_));
  sequence_->AppendInterval(kHold);
  sequence_->AppendCallback([self = engine::Ref<ChangeScaleAnimation>(this), grow] {
    if (ChangeScaleAnimation* pulse = self.get()) pulse->Pulse(!grow);
  });
  sequence_->SetLink(*this);
}

void ChangeScaleAnimation::Stop() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

}  // namespace ui
